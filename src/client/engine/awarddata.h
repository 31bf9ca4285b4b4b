/*
 * Declares the classic award object, which reports changes through a signal.
 */
#pragma once

#include "awardusermap.h"
#include "moleheader.h"

#include <QObject>
#include <QPointer>

#include <set>

// Awards and penalties of ordinary classes.
class AwardData final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(AwardData)
public:
    ~AwardData() override;

    // The QPointer turns null when the object is destroyed, so check it before each use.
    static QPointer<AwardData> getInstance();

    void award(quint64 uid);
    void award(const std::set<quint64>& uids);
    void punish(quint64 uid);

signals:
    void awardChanged(const MoleHeader& header, const AwardUserMap& awards);

private:
    // The constructor is private, so creation is left to SimObjects.
    friend class SimObjects;
    AwardData();
};
