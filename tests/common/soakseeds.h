#pragma once

// The soaks' seeds: fixed ones keep a run repeatable; ROSTER_SOAK_SEED adds
// more: one seed, a list ("5,9") or ranges ("1000-1299"), every kind of class
// once per seed. ROSTER_SOAK_FIXED=0 leaves the fixed rows out. The default
// run keeps to the fixed seeds. tools/soak.sh runs many seeds.

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// The seeds the environment adds, in the order given; a malformed part adds nothing.
inline QVector<quint32> extraSoakSeeds()
{
    QVector<quint32> seeds;
    const QStringList parts = qEnvironmentVariable("ROSTER_SOAK_SEED").split(QLatin1Char(','));
    for (const QString& part : parts) {
        const QStringList ends = part.trimmed().split(QLatin1Char('-'));
        bool firstOk = false;
        bool lastOk = false;
        const quint32 first = ends.value(0).toUInt(&firstOk);
        const quint32 last = ends.size() == 2 ? ends.at(1).toUInt(&lastOk) : first;
        if (!firstOk || ends.size() > 2 || (ends.size() == 2 && (!lastOk || last < first)))
            continue;
        for (quint64 seed = first; seed <= last; ++seed)
            seeds << quint32(seed);
    }
    return seeds;
}

inline QVector<quint32> soakSeeds(QVector<quint32> seeds)
{
    seeds << extraSoakSeeds();
    return seeds;
}

inline bool fixedSoakRows()
{
    return qEnvironmentVariable("ROSTER_SOAK_FIXED") != QLatin1String("0");
}

// The kinds of class, each with its fixed seed (unless left out) and once
// more with each extra seed.
template<class Row>
QVector<Row> withExtraSoakSeeds(const QVector<Row>& kinds)
{
    QVector<Row> rows;
    if (fixedSoakRows())
        rows = kinds;
    for (quint32 extra : extraSoakSeeds()) {
        for (Row row : kinds) {
            row.seed = extra;
            rows.append(row);
        }
    }
    return rows;
}
