/*
 * Logs each request about a frameless window and applies no frame behaviour itself. Window options
 * also go to the harness, which can then look them up.
 */
#include "framelessmanager.h"

#include "commandlog.h"
#include "simwidgets.h"

#include <QWidget>
#include <QWindow>

namespace {
QVariant objectArg(QObject* object)
{
    return QVariant::fromValue(object);
}
} // namespace

void FramelessManager::createWindowHandle(QWidget* widget)
{
    CommandLog::instance().append(QStringLiteral("FramelessManager::createWindowHandle"),
                                  {objectArg(widget)});
    // Asking for winId() makes Qt create the native window; a null widget is logged and otherwise
    // ignored.
    if (widget)
        widget->winId();
}

void FramelessManager::addWindow(QWindow* window, const Options& options)
{
    // The log tells only whether each hit test is set; the callable functions travel in the record
    // below.
    CommandLog::instance().append(QStringLiteral("FramelessManager::addWindow"),
                                  {objectArg(window), options.borderWidth, options.resizable,
                                   options.movable, bool(options.captionHitTest),
                                   bool(options.captionExcludeHitTest)});
    if (window)
        SimWidgets::recordFrameless(window, options);
}

void FramelessManager::fixHandleWindowScreenChanged(QWidget* widget, bool enable)
{
    CommandLog::instance().append(QStringLiteral("FramelessManager::fixHandleWindowScreenChanged"),
                                  {objectArg(widget), enable});
}
