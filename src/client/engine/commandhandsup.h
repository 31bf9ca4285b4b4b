#pragma once

#include <QObject>

// Query object for one member's raised hand.
class CommandHandsup final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CommandHandsup)
public:
    explicit CommandHandsup(quint64 uid, QObject* parent = nullptr);
    ~CommandHandsup() override;

    bool handsIsUp() const;

private:
    quint64 m_uid = 0;
};
