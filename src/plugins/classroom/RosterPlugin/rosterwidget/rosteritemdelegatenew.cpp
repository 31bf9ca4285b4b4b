#include "rosteritemdelegatenew.h"

#include "avatarpixmapcache.h"
#include "rosterdatarole.h"
#include "rosterperson.h"
#include "svgpixmapcache.h"

#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

namespace {

const QColor kOnlineDot = QColor::fromRgb(0x1EBA55);
const QColor kName = QColor::fromRgb(0xE6E6E6);
// fromRgba reads the top byte as alpha, which fromRgb would ignore: 0x0A is 10 of 255, so the
// tag's fill is barely visible over the row.
const QColor kTag = QColor::fromRgba(0x0AEDEDED);
const QColor kTagText = QColor::fromRgb(0x868686);
const QColor kHoveredIcon = QColor::fromRgba(0x1ABBBBBB);
const QColor kCounter = QColor::fromRgba(0x33FFFFFF);

// Avatars are asked for at one design size whatever the scale, so both
// tables and the pop-up share one rendering per member.
const QSize kAvatarSize(40, 40);

struct StateIcons
{
    QString cameraOn = QStringLiteral(":/Images/rosterNew/camera_open.svg");
    QString cameraOff = QStringLiteral(":/Images/rosterNew/camera_close.svg");
    QString microphoneOn = QStringLiteral(":/Images/rosterNew/mic_open.svg");
    QString microphoneOff = QStringLiteral(":/Images/rosterNew/mic_close.svg");
    QString muted = QStringLiteral(":/Images/rosterNew/mic_mute.svg");
};

const StateIcons& stateIcons()
{
    static const StateIcons icons;
    return icons;
}

const QString& cameraIcon(const Roster::Person& p)
{
    // Any camera state other than CameraOn shows the closed icon.
    return p.camera == Roster::CameraOn ? stateIcons().cameraOn : stateIcons().cameraOff;
}

const QString& microphoneIcon(const Roster::Person& p)
{
    // Muting wins over the device state, so a muted member shows the mute icon even when the
    // microphone is disabled.
    if (p.muted)
        return stateIcons().muted;
    return p.microphone != Roster::MicrophoneDisabled ? stateIcons().microphoneOn
                                                      : stateIcons().microphoneOff;
}

qreal ratioOf(const QPainter* painter)
{
    return painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
}

} // namespace

RosterItemDelegateNew::RosterItemDelegateNew(double scale, AvatarPixmapCache* avatars,
                                             QObject* parent)
    : RosterMemberDelegate(parent)
    , m_scale(scale)
    , m_avatars(avatars)
    , m_nameFont(RosterDelegateSupport::fontOfPixelSize(f(18)))
    , m_tagFont(RosterDelegateSupport::fontOfPixelSize(f(12)))
    , m_counterFont(RosterDelegateSupport::fontOfPixelSize(f(14)))
    , m_nameMetrics(m_nameFont)
    , m_tagMetrics(m_tagFont)
    , m_counterMetrics(m_counterFont)
    , m_teacherTag(qtTrId("ID_TeacherMaster"))
    , m_assistantTag(qtTrId("ID_TeacherAssistants"))
    , m_offlineTag(qtTrId("ID_OffLine"))
    , m_handUp(QStringLiteral(":/Images/rosterNew/handup.png"))
{ }

RosterItemDelegateNew::~RosterItemDelegateNew() = default;

int RosterItemDelegateNew::f(int design) const
{
    // Rounds down, so a scaled part never exceeds its exact size: at scale 1.25, 18 becomes 22 and
    // not 22.5.
    return qFloor(design * m_scale);
}

void RosterItemDelegateNew::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    if (!painter || !index.isValid())
        return;
    // The painter's state is not saved here, so pen, brush and font carry over from one step to
    // the next. A new drawing step must set those it uses, as the existing ones do.
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (index.column() == 0)
        paintMember(painter, option, index);
    else
        paintIconCell(painter, option, index);
}

void RosterItemDelegateNew::paintMember(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    const Roster::Person person = qvariant_cast<Roster::Person>(index.data(PersonRole));
    const QRect& r = option.rect;

    if (person.online) {
        const int dot = f(8);
        painter->setPen(Qt::NoPen);
        painter->setBrush(kOnlineDot);
        painter->drawEllipse(QRect(r.left(), r.center().y() - dot / 2, dot, dot));
    }

    const int side = f(40);
    const QRect avatarRect(r.left() + f(20), r.center().y() - side / 2, side, side);
    QPixmap avatar = person.avatar;
    if (avatar.isNull() && m_avatars)
        avatar = m_avatars->get(person.uid, kAvatarSize, ratioOf(painter));
    if (!avatar.isNull())
        painter->drawPixmap(avatarRect, avatar);
    if (person.handsUp && !m_handUp.isNull())
        painter->drawPixmap(avatarRect, m_handUp);

    const QString* tag = person.identity == Roster::IdentityTeacher ? &m_teacherTag
        : person.identity == Roster::IdentityAssistant              ? &m_assistantTag
                                                                    : nullptr;
    int room = r.width() - f(83);
    if (tag)
        room -= m_tagMetrics.horizontalAdvance(*tag) + f(6);
    // Names come from remote users: drawn as plain text, never as markup.
    const QString name = m_nameMetrics.elidedText(person.name, Qt::ElideRight, room);
    const QRect nameRect(avatarRect.right() + f(13), avatarRect.top() - f(4),
                         m_nameMetrics.horizontalAdvance(name), m_nameMetrics.height());
    painter->setFont(m_nameFont);
    painter->setPen(kName);
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignTop, name);

    if (tag) {
        const int height = m_tagMetrics.height() + f(4);
        const QRect box(nameRect.right() + f(6),
                        nameRect.top() + (nameRect.height() - height) / 2,
                        m_tagMetrics.horizontalAdvance(*tag) + f(6), height);
        paintTag(painter, box, *tag);
    }

    if (person.online) {
        const int icon = f(18);
        const QRect camera(nameRect.left(), avatarRect.bottom() - icon + f(3), icon, icon);
        const QRect microphone(camera.right() + f(2), camera.top(), icon, icon);
        SvgPixmapCache& svg = SvgPixmapCache::instance();
        svg.paint(painter, QRectF(camera), cameraIcon(person));
        svg.paint(painter, QRectF(microphone), microphoneIcon(person));
    } else {
        const int height = m_tagMetrics.height();
        const QRect box(nameRect.left(), avatarRect.bottom() - height + f(3),
                        m_tagMetrics.horizontalAdvance(m_offlineTag) + f(6), height);
        paintTag(painter, box, m_offlineTag);
    }
}

void RosterItemDelegateNew::paintTag(QPainter* painter, const QRect& box,
                                     const QString& text) const
{
    const qreal radius = f(4);
    painter->setPen(Qt::NoPen);
    painter->setBrush(kTag);
    painter->drawRoundedRect(QRectF(box), radius, radius, Qt::AbsoluteSize);
    painter->setFont(m_tagFont);
    painter->setPen(kTagText);
    painter->drawText(box, Qt::AlignCenter, text);
}

void RosterItemDelegateNew::paintIconCell(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    const QPoint centre = option.rect.center();
    const int side = f(36);
    const QRect iconRect(centre.x() - side / 2, centre.y() - side / 2, side, side);

    const bool hovered = option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus);
    if (hovered && index.data(EnabledRole).toBool()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(kHoveredIcon);
        painter->drawRoundedRect(QRectF(iconRect), 8 * m_scale, 8 * m_scale, Qt::AbsoluteSize);
    }

    const int role = isPressed(index) ? int(CellPressedRole) : int(Qt::DecorationRole);
    SvgPixmapCache::instance().paint(painter, QRectF(iconRect), index.data(role).toString());

    const uint count = index.data(Qt::DisplayRole).toUInt();
    if (count == 0)
        return;
    const QString& text = RosterDelegateSupport::badgeText(count);
    const int height = m_counterMetrics.height();
    const QRect counter(iconRect.right() - f(2), iconRect.bottom() - height,
                        m_counterMetrics.horizontalAdvance(text), height);
    painter->setPen(kCounter);
    painter->setFont(m_counterFont);
    painter->drawText(counter, Qt::AlignCenter, text);
}

void RosterItemDelegateNew::dragFromName(const QModelIndex& index)
{
    const Roster::Person person = qvariant_cast<Roster::Person>(index.data(PersonRole));
    if (person.online)
        emit dragPerson(person.uid);
}
