#pragma once

// Uids, rows and a placement of members written as text, so that a table
// row reads "1 3 5" or "1:0 2:-1" and a failure shows the whole list.

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// "1 2 3" as uids.
inline std::vector<quint64> uidsOf(const QString& text)
{
    std::vector<quint64> uids;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        uids.push_back(word.toULongLong());
    return uids;
}

// "0 -1 2" as rows.
inline std::vector<int> intsOf(const QString& text)
{
    std::vector<int> ints;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        ints.push_back(word.toInt());
    return ints;
}

// Uids or rows as "1 2 3".
template<class Number>
QString numbersText(const std::vector<Number>& numbers)
{
    QStringList words;
    for (const Number number : numbers)
        words << QString::number(number);
    return words.join(QLatin1Char(' '));
}

// "1:0 2:1 3:-1": each member and his table, -1 for none.
inline std::map<quint64, int> placementOf(const QString& text)
{
    std::map<quint64, int> placement;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList pair = word.split(QLatin1Char(':'));
        placement[pair.at(0).toULongLong()] = pair.at(1).toInt();
    }
    return placement;
}
