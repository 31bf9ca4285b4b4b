#pragma once

// The soaks' seeds: fixed ones keep a run repeatable; ROSTER_SOAK_SEED adds
// one more.

#include <QVector>
#include <QtGlobal>

inline bool extraSoakSeed(quint32* seed)
{
    bool ok = false;
    *seed = qEnvironmentVariable("ROSTER_SOAK_SEED").toUInt(&ok);
    return ok;
}

inline QVector<quint32> soakSeeds(QVector<quint32> seeds)
{
    quint32 extra = 0;
    if (extraSoakSeed(&extra))
        seeds << extra;
    return seeds;
}

// Every row once more with the extra seed, in every kind of class.
template<class Row>
void addExtraSoakSeed(QVector<Row>& rows)
{
    quint32 extra = 0;
    if (!extraSoakSeed(&extra))
        return;
    for (int i = 0, fixed = rows.size(); i < fixed; ++i) {
        Row row = rows.at(i);
        row.seed = extra;
        rows.append(row);
    }
}
