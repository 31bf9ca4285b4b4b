#pragma once

#include <QPixmap>
#include <QSize>

// A member's avatar as the rosters paint it: the client's picture of the
// member cut into a circle. Every avatar cache renders through these.
namespace MemberAvatar {

// The client's picture of the member; null without one or without a client.
QPixmap load(quint64 uid);
// The picture as a circle of size at that device pixel ratio.
QPixmap round(const QPixmap& raw, const QSize& size, qreal devicePixelRatio);
QPixmap render(quint64 uid, const QSize& size, qreal devicePixelRatio);

} // namespace MemberAvatar
