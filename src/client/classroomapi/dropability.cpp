/*
 * Switches a widget's readiness to take drops, logging each request first, so a call with a null
 * widget is still recorded.
 */
#include "dropability.h"

#include "commandlog.h"

#include <QWidget>

void DropAbility::enableDrop(QWidget* widget, bool enable)
{
    CommandLog::instance().append(QStringLiteral("DropAbility::enableDrop"),
                                  {QVariant::fromValue(static_cast<QObject*>(widget)), enable});
    if (widget)
        widget->setAcceptDrops(enable);
}
