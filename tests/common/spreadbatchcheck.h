#pragma once

// A check both fronts' table model tests run alike.

#include "modelreading.h"
#include "rosterperson.h"

#include <QAbstractItemModelTester>
#include <QTest>
#include <QVector>

#include <vector>

// Members joining and leaving all over the table, told as one layout change,
// are counted as those of a run are: online(model) reads the model's count of
// online members. Both fronts' tables place them through one piece of code.
template<class Model, class Online>
void checkSpreadBatchCounted(Online online)
{
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto member = [](quint64 uid, bool isOnline) {
        Roster::Person p;
        p.uid = uid;
        p.name = QStringLiteral("Ann");
        p.online = isOnline;
        p.manageState = 2;
        return p;
    };
    QVector<Roster::Person> present;
    QVector<quint64> presentUids;
    for (quint64 uid = 2; uid <= 80; uid += 2) {
        present << member(uid, true);
        presentUids << uid;
    }
    model.init(present);
    // One between every two, each second one offline: too many runs to tell
    // one by one.
    QVector<Roster::Person> joining;
    std::vector<quint64> leaving;
    for (quint64 uid = 1; uid < 40; uid += 2) {
        joining << member(uid, uid % 4 == 1);
        leaving.push_back(uid);
    }
    int layouts = 0;
    QObject::connect(&model, &QAbstractItemModel::layoutChanged, &model, [&] { ++layouts; });
    model.addPersons(joining);
    QCOMPARE(layouts, 1);
    QCOMPARE(model.rowCount(), 60);
    QCOMPARE(online(model), 50);
    model.removePersons(leaving);
    QCOMPARE(layouts, 2);
    QCOMPARE(rowUids(model), presentUids);
    QCOMPARE(online(model), 40);
}
