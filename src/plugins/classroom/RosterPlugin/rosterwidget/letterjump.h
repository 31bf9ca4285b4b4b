#pragma once

#include "letterkey.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QtGlobal>

// Where the controller roster's letter index and its jumps land: the keys it
// shows, how tall it may grow, where a jump scrolls to and which row the mark
// reads. Plain arithmetic, so that every edge can be tried in a table.
namespace LetterJump {

// Design size of one cell, times the scale.
constexpr int kCellDesign = 20;

inline bool isBasicLatin(QChar key)
{
    return key >= QLatin1Char('A') && key <= QLatin1Char('Z');
}

// The index's height for a number of cells (the teacher's included): the
// product is truncated as a whole.
inline int barHeight(int cells, double scale)
{
    return int(cells * kCellDesign * scale);
}

// How many cells, the teacher's included, stand in a room of that height.
inline int cellCapacity(int room, double scale)
{
    if (room <= 0 || scale <= 0)
        return 0;
    // The division only guesses; the bar's own height rule decides.
    int cells = int(qMin<double>(room / (kCellDesign * scale), 1 << 20));
    while (cells > 0 && barHeight(cells, scale) > room)
        --cells;
    while (barHeight(cells + 1, scale) <= room)
        ++cells;
    return cells;
}

// The least a cell may shrink to and still be read, times the scale: a
// little more than the line of its 11 px letter.
constexpr int kLegibleCellDesign = 14;

// How many cells, the teacher's included, stand in a room of that height when
// they shrink to the least legible size.
inline int legibleCapacity(int room, double scale)
{
    if (room <= 0 || scale <= 0)
        return 0;
    const double cell = kLegibleCellDesign * scale;
    qint64 cells = qint64(qMin<double>(room / cell, 1 << 20));
    while (cells > 0 && cells * cell > room)
        --cells;
    while ((cells + 1) * cell <= room)
        ++cells;
    return int(cells);
}

// The index's height in a room of that height: as designed while that fits,
// else the room itself, its cells sharing it evenly.
inline int fittedHeight(int cells, double scale, int room)
{
    return qMax(0, qMin(barHeight(cells, scale), room));
}

// Where cell `index` of `cells` begins in an index `height` tall: whole cells
// of the design's side while they fit, else an even share of the height.
inline int cellTop(int index, int cells, int height, double scale)
{
    if (cells <= 0)
        return 0;
    const qint64 side = int(kCellDesign * scale);
    return int(qMin<qint64>(index * side, qint64(index) * height / cells));
}

// The keys the index shows when `capacity` keys fit beside the teacher's
// cell. When they all fit they are shown as they are; else every key outside
// A to Z goes under "#". When A to Z do not fit either, letters spread evenly
// over the room are kept, the first always among them; each other letter goes
// under the kept one before it, whose rows its own follow. Keys come as the
// proxy lists them: letters in ascending order, then "#".
inline QList<QChar> shownKeys(const QList<QChar>& keys, int capacity)
{
    if (keys.size() <= capacity)
        return keys;
    QList<QChar> shown;
    if (capacity <= 0)
        return shown;
    QList<QChar> letters;
    bool other = false;
    for (const QChar key : keys) {
        if (isBasicLatin(key))
            letters << key;
        else
            other = true;
    }
    const int room = capacity - (other ? 1 : 0);
    if (letters.size() <= room) {
        shown = letters;
    } else {
        for (int i = 0; i < room; ++i)
            shown << letters.at(int(qint64(i) * letters.size() / room));
    }
    if (other)
        shown << QChar(LetterKey::kOther);
    return shown;
}

// The shown key a row's key goes under: its own when shown; a letter of A to
// Z without a cell, the shown letter before it; anything else "#", which also
// holds the letters the index has no room for.
inline QChar shownKeyOf(QChar key, const QList<QChar>& shown)
{
    if (shown.contains(key))
        return key;
    if (isBasicLatin(key)) {
        QChar before;
        for (const QChar letter : shown) {
            if (isBasicLatin(letter) && letter < key && (before.isNull() || letter > before))
                before = letter;
        }
        if (!before.isNull())
            return before;
    }
    return QChar(LetterKey::kOther);
}

// The keys that go under a shown letter, their own or a folded one: "#"
// leads to the first row under none of them.
inline QList<QChar> letterKeys(const QList<QChar>& keys, const QList<QChar>& shown)
{
    QList<QChar> covered;
    for (const QChar key : keys) {
        if (key != QChar(LetterKey::kOther) && shownKeyOf(key, shown) != QChar(LetterKey::kOther))
            covered << key;
    }
    return covered;
}

// The key the index marks for the list scrolled to `value` of `maximum`: the
// teachers' while a list that does not scroll stands at its top, or while the
// view's top row is no student's (onStudent false); else the shown key the top
// student's latin name goes under. Null where the mark stays as it is: a list
// that does not scroll standing off its top, a student without a latin name.
inline QString markOf(int maximum, int value, bool onStudent, const QString& latinName,
                      const QList<QChar>& shown)
{
    if (maximum == 0)
        return value == 0 ? QString::fromLatin1(LetterKey::kTeacher) : QString();
    if (!onStudent)
        return QString::fromLatin1(LetterKey::kTeacher);
    const QChar key = LetterKey::of(latinName);
    if (key.isNull())
        return {};
    return QString(shownKeyOf(key, shown));
}

// The index's top: centred on the window as designed, but inside the room,
// from roomTop to roomBottom (exclusive), whenever it fits there.
inline int barTop(int windowHeight, int barHeight, int roomTop, int roomBottom)
{
    const int centred = (windowHeight - barHeight) / 2;
    return qMax(roomTop, qMin(centred, roomBottom - barHeight));
}

// The scroll value that puts a row's top (in list content) at the view's top
// edge; near the end of the list the bar stops at its maximum.
inline int jumpValue(qint64 rowTop, int minimum, int maximum)
{
    return int(qBound<qint64>(minimum, rowTop, qMax(minimum, maximum)));
}

} // namespace LetterJump
