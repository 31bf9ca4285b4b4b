/*
 * Translates a kick-out slider's position into minutes and wording, and picks the position it
 * opens at.
 */
#include "kickoutchoice.h"

#include <QtGlobal>

namespace {

constexpr int kOpeningMinutes = 5;

} // namespace

int kickoutOpeningValue(int minimum, int maximum)
{
    // A range of 0 to 3 opens at 3, and 0 to 90 at 5. The outer qMax lets the minimum win if the
    // range is inverted.
    return qMax(minimum, qMin(kOpeningMinutes, maximum));
}

KickoutChoice kickoutChoice(int value, int minimum, int maximum, const char* atOnceId)
{
    KickoutChoice choice;
    if (value == minimum) {
        choice.minutes = 0;
        choice.meaning = qtTrId(atOnceId);
    } else if (value == maximum) {
        choice.minutes = -1;
        choice.meaning = qtTrId("ID_OutMessageBox_NotAllowedReEnter");
    } else {
        choice.minutes = value;
        choice.amount = qtTrId("ID_OutMessageBox_minute", value);
        choice.meaning = qtTrId("ID_OutMessageBox_AfterReEnter");
    }
    return choice;
}
