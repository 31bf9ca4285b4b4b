#pragma once

#include <QObject>

// Query object for one of a member's two video windows.
class CommandPlayerInfo final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CommandPlayerInfo)
public:
    CommandPlayerInfo(quint64 uid, int index, QObject* parent = nullptr);
    ~CommandPlayerInfo() override;

    // True while the member is on stage and that window sits on top.
    bool isOnTop() const;

private:
    quint64 m_uid = 0;
    int m_index = 0;
};
