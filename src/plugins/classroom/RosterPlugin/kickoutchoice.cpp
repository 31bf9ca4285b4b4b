#include "kickoutchoice.h"

#include <QtGlobal>

namespace {

constexpr int kOpeningMinutes = 5;
constexpr int kMaxMinutes = 6000;

} // namespace

int kickoutMinutesLeft(qint64 classEndSecs, qint64 nowSecs)
{
    if (classEndSecs <= nowSecs)
        return 0;
    // The difference of any two 64-bit times fits unsigned; the bound comes
    // before the narrowing, so a garbage end time gives the bound.
    const quint64 secondsLeft = quint64(classEndSecs) - quint64(nowSecs);
    return int(qMin<quint64>(secondsLeft / 60, kMaxMinutes));
}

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
