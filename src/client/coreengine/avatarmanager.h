#pragma once

#include <QObject>
#include <QPixmap>

// The client's store of members' avatar pictures.
class AvatarManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(AvatarManager)
public:
    static AvatarManager* instance();
    ~AvatarManager() override;

    // The member's raw picture; null when the member has none.
    QPixmap getUserAvatar(quint64 uid);

private:
    AvatarManager();
};
