#pragma once

#include <QString>
#include <QtGlobal>

// What a kick-out dialog's slider position means, in minutes and in words.
struct KickoutChoice
{
    // 0: may come back at once; -1: may not come back; N: after N minutes.
    int minutes = 0;
    // The number of minutes in words; empty at either end of the slider.
    QString amount;
    QString meaning;
};

// Whole minutes from now to classEndSecs (seconds since the epoch), bounded to
// 0..6000, for any end time at all: the most a kick-out dialog offers.
int kickoutMinutesLeft(qint64 classEndSecs, qint64 nowSecs);

// Where a kick-out slider opens: 5 minutes, or its largest value when fewer
// minutes are left.
int kickoutOpeningValue(int minimum, int maximum);

// The slider's minimum lets the member back at once (atOnceId names the
// dialog's sentence for it), its maximum never; the minimum is tested first,
// so a slider that cannot move means at once.
KickoutChoice kickoutChoice(int value, int minimum, int maximum, const char* atOnceId);
