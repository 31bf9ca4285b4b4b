#pragma once

#include <QObject>
#include <QPointer>

// How often each member has been on stage.
class StageData final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(StageData)
public:
    ~StageData() override;

    static QPointer<StageData> getInstance();

    quint32 getStageCount(quint64 uid) const;

signals:
    void stageNumChanged(quint64 uid);

private:
    friend class SimObjects;
    StageData();
};
