/*
 * Remembers whose avatar is shown and at what size, then renders it once; a later change of
 * picture or pixel ratio needs another updateAvatar call.
 */
#include "avatarlabel.h"

#include "avatarmanager.h"
#include "imageop.h"

AvatarLabel::AvatarLabel(QWidget* parent) : QLabel(parent) { }

AvatarLabel::~AvatarLabel() = default;

void AvatarLabel::updateAvatar(quint64 uid, const QSize& size)
{
    m_uid = uid;
    m_avatarSize = size;
    setPixmap(ImageOp::magicAvatarSvg(AvatarManager::instance()->getUserAvatar(uid), size,
                                      devicePixelRatioF()));
}
