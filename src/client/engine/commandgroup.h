#pragma once

#include <QMetaType>
#include <QObject>

enum GroupType {
    GroupCreated = 0,
    GroupMembersUpdated = 1,
    GroupDismissed = 2,
};
Q_DECLARE_METATYPE(GroupType)

// Breakout groups and the discussion state of the class.
class CommandGroup final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CommandGroup)
public:
    CommandGroup();
    ~CommandGroup() override;

    int getCurrentState() const; // 0 idle, 1 grouped, 2 discussing
    bool inMasterClassoom() const;

signals:
    void groupSwitched();
    void discussStateChanged(bool discussing);
    void groupMembersChanged(GroupType type, uchar groupId);
};
