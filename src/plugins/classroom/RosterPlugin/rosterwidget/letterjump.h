#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QWidget>
#include <QtGlobal>

// Where the controller roster's letter index and its jumps land: the keys it
// shows, how tall it may grow, where a jump scrolls to and which row the mark
// reads. Plain arithmetic, so that every edge can be tried in a table.
namespace LetterJump {

// The key of the rows whose latin name begins with anything but a letter,
// and of the letters the index has no room for.
constexpr char16_t kOtherKey = u'#';
// Design size of one cell, times the scale.
constexpr int kCellDesign = 20;

// The key a latin name files under: its first letter in upper case, "#" for
// anything else, none (null) for an empty name.
inline QChar keyOf(const QString& latinName)
{
    if (latinName.isEmpty())
        return {};
    const QChar first = latinName.at(0);
    return first.isLetter() ? first.toUpper() : QChar(kOtherKey);
}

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

// The keys the index shows when `capacity` keys fit beside the teacher's
// cell. When they all fit they are shown as they are; else A to Z stay (as
// many as fit before "#") and every other key goes under "#", so that each
// row is still under a shown key. Keys come as the proxy lists them: letters
// in ascending order, then "#".
inline QList<QChar> shownKeys(const QList<QChar>& keys, int capacity)
{
    if (keys.size() <= capacity)
        return keys;
    QList<QChar> shown;
    if (capacity <= 0)
        return shown;
    for (const QChar key : keys) {
        if (shown.size() == capacity - 1)
            break;
        if (isBasicLatin(key))
            shown << key;
    }
    shown << QChar(kOtherKey);
    return shown;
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

// A table as tall as its rows, each of the table's own height; never taller
// than a widget may be.
inline int tableHeight(qint64 rows, int rowHeight)
{
    return int(qBound<qint64>(0, rows * rowHeight, QWIDGETSIZE_MAX));
}

} // namespace LetterJump
