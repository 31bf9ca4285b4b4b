#pragma once

#include "irostermgr.h"

#include <QPointer>

class RosterControl;
class RosterWidget;

// The roster manager the client drives: one classic roster window at a time.
class RosterToolMgr final : public IRosterMgr
{
    Q_OBJECT
public:
    explicit RosterToolMgr(QObject* parent = nullptr);
    ~RosterToolMgr() override;

    void createRosterWidget(ClassroomInterface* classroom) override;
    void deleteRosterWidget() override;
    QWidget* getRosterWidget() override;

private:
    friend class tst_RosterToolMgr; // hands the manager a controller roster

    QPointer<RosterWidget> m_rosterWidget;
    QPointer<RosterControl> m_rosterControl;
};
