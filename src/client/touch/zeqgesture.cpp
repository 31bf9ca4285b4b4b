/*
 * Grants every gesture request without changing the widget: the call and its arguments go to the
 * command log, then a grab record goes to the harness.
 */
#include "zeqgesture.h"

#include "commandlog.h"
#include "simwidgets.h"

#include <QWidget>

bool ZeqGesture::grab(QWidget* widget, Type type, QWidget* target)
{
    CommandLog::instance().append(QStringLiteral("ZeqGesture::grab"),
                                  {QVariant::fromValue(static_cast<QObject*>(widget)),
                                   static_cast<int>(type),
                                   QVariant::fromValue(static_cast<QObject*>(target))});
    SimWidgets::recordGestureGrab({widget, type, target});
    return true;
}
