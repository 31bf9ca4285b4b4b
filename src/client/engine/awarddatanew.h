#pragma once

#include "awardusermap.h"
#include "moleheader.h"

#include <QObject>
#include <QPointer>

#include <set>

// Awards and penalties of online double-teacher classes, and the award count
// of every member whatever the class.
class AwardDataNew final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(AwardDataNew)
public:
    ~AwardDataNew() override;

    static QPointer<AwardDataNew> getInstance();

    void award(quint64 uid, quint64 operatorId);
    void award(const std::set<quint64>& uids, quint64 operatorId, bool notify);
    void punish(quint64 uid, quint64 operatorId);
    quint16 getAwardCount(quint64 uid) const;

signals:
    void awardChanged(const MoleHeader& header, const AwardUserMap& awards, bool fromLocalUser);

private:
    friend class SimObjects;
    AwardDataNew();
};
