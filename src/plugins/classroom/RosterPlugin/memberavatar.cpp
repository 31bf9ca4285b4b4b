/*
 * Fetches a member's picture from AvatarManager and has ImageOp shape it; render chains the two
 * steps for callers that do not need the raw picture.
 */
#include "memberavatar.h"

#include "avatarmanager.h"
#include "imageop.h"

namespace MemberAvatar {

QPixmap load(quint64 uid)
{
    AvatarManager* avatars = AvatarManager::instance();
    return avatars ? avatars->getUserAvatar(uid) : QPixmap();
}

QPixmap round(const QPixmap& raw, const QSize& size, qreal devicePixelRatio)
{
    return ImageOp::magicAvatarSvg(raw, size, devicePixelRatio);
}

QPixmap render(quint64 uid, const QSize& size, qreal devicePixelRatio)
{
    return round(load(uid), size, devicePixelRatio);
}

} // namespace MemberAvatar
