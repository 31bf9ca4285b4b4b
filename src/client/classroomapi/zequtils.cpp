/*
 * Maps a message box icon to a fixed English title.
 */
#include "zequtils.h"

QString ZeqUtils::getMessageBoxTitle(QMessageBox::Icon icon)
{
    // There is no default label, so compilers that check enum switches can point out an icon
    // without a case. NoIcon and values outside the enum end at the final return.
    switch (icon) {
    case QMessageBox::Information:
        return QStringLiteral("Information");
    case QMessageBox::Warning:
        return QStringLiteral("Warning");
    case QMessageBox::Critical:
        return QStringLiteral("Error");
    case QMessageBox::Question:
        return QStringLiteral("Question");
    case QMessageBox::NoIcon:
        break;
    }
    return QStringLiteral("Notice");
}
