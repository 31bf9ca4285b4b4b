#pragma once

// Reading a whole model the way views, delegates and headers do.

#include "rosterdatarole.h"
#include "rosterperson.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <QVector>

// Asks every cell for every role up to the last roster role, and every cell's
// flags, as a repaint of all rows would.
inline void readEveryCell(const QAbstractItemModel& model)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            for (int role = 0; role <= PrivateChatAvailableRole; ++role)
                model.data(index, role);
            model.flags(index);
        }
    }
    for (int section = 0; section < model.columnCount(); ++section)
        model.headerData(section, Qt::Horizontal, HeaderCounterRole);
}

inline QStringList horizontalTitles(const QAbstractItemModel& model)
{
    QStringList titles;
    for (int section = 0; section < model.columnCount(); ++section)
        titles << model.headerData(section, Qt::Horizontal).toString();
    return titles;
}

// The record a row holds, as delegates read it.
inline Roster::Person recordAt(const QAbstractItemModel& model, int row)
{
    return qvariant_cast<Roster::Person>(model.index(row, 0).data(PersonRole));
}

inline QVector<quint64> rowUids(const QAbstractItemModel& model)
{
    QVector<quint64> uids;
    for (int row = 0; row < model.rowCount(); ++row)
        uids << recordAt(model, row).uid;
    return uids;
}

// Every row's record, in row order.
inline QVector<Roster::Person> records(const QAbstractItemModel& model)
{
    QVector<Roster::Person> all;
    for (int row = 0; row < model.rowCount(); ++row)
        all << recordAt(model, row);
    return all;
}
