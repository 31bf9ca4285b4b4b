#pragma once

// What the students' and the co-teachers' table model tests check alike;
// each check builds its own model of the given class under a tester.

#include "clientsim.h"
#include "modelreading.h"
#include "rosterdatarole.h"
#include "rosterperson.h"

#include <QAbstractItemModelTester>
#include <QString>
#include <QTest>
#include <QVector>

// A cell's icon path as the models give it.
inline QString icon(const char* file)
{
    return QStringLiteral(":/Images/") + QLatin1String(file);
}

// A new model: no rows, all its columns, and a counter of nobody.
template<class Model>
void checkEmptyModel(int columns)
{
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), columns);
    QCOMPARE(model.headerData(0, Qt::Horizontal, HeaderCounterRole).toString(),
             QStringLiteral("0/0"));
}

// The icon one member's cell shows.
template<class Model>
void compareDecoration(const Roster::Person& member, int column, const QString& path)
{
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.init({member});
    QCOMPARE(model.index(0, column).data(Qt::DecorationRole).toString(), path);
}

// Reading every cell, as a repaint of all rows does, asks the client nothing.
template<class Model>
void checkReadingAsksTheClientNothing(const QVector<Roster::Person>& members)
{
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.init(members);
    ClientSim::resetQueryCounts();
    readEveryCell(model);
    QCOMPARE(ClientSim::totalQueryCount(), quint64(0));
}
