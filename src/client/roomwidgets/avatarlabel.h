#pragma once

#include <QLabel>
#include <QSize>

// Shows a member's round avatar at a given size, sharp at the screen's pixel ratio.
class AvatarLabel final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY(AvatarLabel)
public:
    explicit AvatarLabel(QWidget* parent);
    ~AvatarLabel() override;

    void updateAvatar(quint64 uid, const QSize& size);

    quint64 uid() const { return m_uid; }
    QSize avatarSize() const { return m_avatarSize; }

private:
    quint64 m_uid = 0;
    QSize m_avatarSize;
};
