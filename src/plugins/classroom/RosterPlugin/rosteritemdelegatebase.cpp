#include "rosteritemdelegatebase.h"

#include "commandclassroomstate.h"
#include "commandusersettings.h"
#include "model.h"
#include "rosterdatarole.h"
#include "rosterdelegatesupport.h"
#include "rostertablemodel.h"
#include "svgpixmapcache.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QVector>

namespace {

// The digits are alpha, red, green, blue: 0x05FFFFFF is white at 5/255, so the view's background
// shows through even rows, while odd rows are opaque.
const QColor kEvenRow = QColor::fromRgba(0x05FFFFFF);
const QColor kOddRow = QColor::fromRgba(0xFF2F2F2F);
const QColor kHoveredRow = QColor::fromRgba(0x0DD8D8D8);
const QColor kHoveredCell = QColor::fromRgba(0x1AD8D8D8);
const QColor kPresentName = QColor::fromRgba(0xFFE5E5E5);
const QColor kAbsentName = QColor::fromRgba(0xFF808080);
// fromRgb ignores alpha and gives an opaque colour, so six digits are enough here.
const QColor kDash = QColor::fromRgb(0x808080);
const QColor kBadge = QColor::fromRgba(0xCC525252);
const QColor kBadgeText = QColor::fromRgba(0xFFD8D8D8);

constexpr int kBadgeHeight = 13;
constexpr int kBadgeWidth = 18;
constexpr int kWideBadgeWidth = 23; // for "99+"
// Half the badge height, which makes the ends half circles.
constexpr qreal kBadgeRadius = 6.5;

const QString& maskPath()
{
    static const QString path = QStringLiteral(":/Images/hand-mask.svg");
    return path;
}

} // namespace

// Follows the views and models a delegate paints for: counts the views'
// paint events, so that client answers are read once per paint, and lets go
// of the rendered avatars when the model is reset (the roster reloads all
// members then, after a reconnect or a new member list), and of a member's
// avatar when the client reports new user info for him.
class RosterItemDelegateBase::PaintFollower final : public QObject
{
public:
    PaintFollower(RosterAvatarCache* avatars, QObject* parent) : QObject(parent), m_avatars(avatars)
    { }

    quint64 paintOf(const QStyleOptionViewItem& option)
    {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        QWidget* viewport = view ? view->viewport() : nullptr;
        // With no view to follow, each call gets a new number, so nothing remembered for an
        // earlier cell is reused.
        if (!viewport)
            return ++m_paints;
        if (viewport != m_lastViewport) {
            m_lastViewport = viewport;
            if (!m_viewports.contains(viewport)) {
                // Destroyed viewports have turned into null pointers by now; they are dropped only
                // when a new one arrives.
                m_viewports.removeAll(nullptr);
                m_viewports.append(viewport);
                viewport->installEventFilter(this);
                // This paint event went by before the filter was there.
                ++m_paints;
            }
        }
        return m_paints;
    }

    void follow(const QAbstractItemModel* model)
    {
        // paintName calls this for each name cell, so the unchanged case has to be cheap. A
        // delegate that paints two models in turn empties the avatars at each switch.
        if (model == m_model)
            return;
        disconnect(m_reset);
        disconnect(m_destroyed);
        disconnect(m_refreshed);
        m_model = model;
        m_avatars->clear();
        if (!model)
            return;
        m_reset
            = connect(model, &QAbstractItemModel::modelReset, this, [this] { m_avatars->clear(); });
        // Forgetting the model here keeps a later model at the same address from being taken for
        // the old one.
        m_destroyed = connect(model, &QObject::destroyed, this, [this] { follow(nullptr); });
        if (const RosterTableModel* table = tableBehind(model)) {
            m_refreshed = connect(table, &RosterTableModel::memberInfoRefreshed, this,
                                  [this](quint64 uid) { m_avatars->drop(uid); });
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt runs the filter installed last first, so the number rises before the scroll area's
        // own filter passes the event on to be painted.
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return QObject::eventFilter(watched, event);
    }

private:
    // The roster table the view shows, through its proxies.
    static const RosterTableModel* tableBehind(const QAbstractItemModel* model)
    {
        // A proxy without a source ends the loop with null, and the cast below then yields null
        // too.
        while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model))
            model = proxy->sourceModel();
        return qobject_cast<const RosterTableModel*>(model);
    }

    RosterAvatarCache* m_avatars;
    quint64 m_paints = 1;
    QVector<QPointer<QWidget>> m_viewports;
    QPointer<QWidget> m_lastViewport; // the one painted for last, found without a search
    const QAbstractItemModel* m_model = nullptr;
    QMetaObject::Connection m_reset;
    QMetaObject::Connection m_destroyed;
    QMetaObject::Connection m_refreshed;
};

RosterItemDelegateBase::RosterItemDelegateBase(QObject* parent)
    : RosterMemberDelegate(parent)
    , m_nameFont(RosterDelegateSupport::fontOfPixelSize(12))
    , m_badgeFont(RosterDelegateSupport::fontOfPixelSize(10))
    , m_follower(new PaintFollower(&m_avatars, this))
{ }

RosterItemDelegateBase::~RosterItemDelegateBase() = default;

quint64 RosterItemDelegateBase::paintOf(const QStyleOptionViewItem& option) const
{
    return m_follower->paintOf(option);
}

void RosterItemDelegateBase::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    if (!painter || !index.isValid())
        return;
    // Every state used below is set here, so no save and restore per cell.
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRect& cell = option.rect;
    painter->fillRect(cell, index.row() % 2 == 0 ? kEvenRow : kOddRow);
    // The hover colours are translucent and laid over the row colour, so a hovered cell the user
    // may act on can carry all three layers.
    if (index.data(RowHoveredRole).toBool())
        painter->fillRect(cell, kHoveredRow);
    if (index.data(CellHoveredRole).toBool() && index.data(EnabledRole).toBool())
        painter->fillRect(cell, kHoveredCell);

    if (index.column() == 0)
        paintName(painter, option, index);
    else
        paintIconCell(painter, option, index);
}

void RosterItemDelegateBase::paintName(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    // Must come before the avatar is asked for, or one kept from another model could be drawn.
    m_follower->follow(index.model());
    const Roster::Person person = qvariant_cast<Roster::Person>(index.data(PersonRole));
    // A cell 189 wide and 40 high gives a 29 by 29 square at (20, 6). The width is the cell's less
    // 160, so the column width decides whether avatars keep their shape.
    const QRect avatarRect = option.rect.adjusted(20, 6, -140, -5);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap avatar = m_avatars.avatar(person, ratio);
    if (!avatar.isNull())
        painter->drawPixmap(avatarRect, avatar);

    const bool absent = isAbsent(person);
    if (absent)
        SvgPixmapCache::instance().paint(painter, QRectF(avatarRect), maskPath());
    painter->setPen(absent ? kAbsentName : kPresentName);
    painter->setFont(m_nameFont);

    // Two lines at most: elided at twice the width, then wrapped anywhere.
    const QRect textRect = option.rect.adjusted(60, 5, 0, -5);
    const QString name = index.data(Qt::DisplayRole).toString();
    // With a text width of 150 the name is cut at 297 pixels, just under two full lines.
    const QString shown
        = painter->fontMetrics().elidedText(name, Qt::ElideRight, 2 * textRect.width() - 3);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere, shown);
}

QSize RosterItemDelegateBase::iconSize(const QString& path)
{
    return SvgPixmapCache::instance().defaultSize(path);
}

void RosterItemDelegateBase::drawIcon(QPainter* painter, const QString& path, const QPoint& topLeft,
                                      const QSize& size)
{
    // An icon without a size draws nothing, and the cache is not asked for a pixmap.
    if (size.isEmpty())
        return;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap icon = SvgPixmapCache::instance().pixmap(path, size, ratio);
    if (!icon.isNull())
        painter->drawPixmap(topLeft, icon);
}

void RosterItemDelegateBase::drawCentred(QPainter* painter, const QRect& cell, const QString& path)
{
    const QSize size = iconSize(path);
    drawIcon(painter, path, cell.center() - QPoint(size.width() / 2, size.height() / 2), size);
}

void RosterItemDelegateBase::drawDash(QPainter* painter, const QRect& cell)
{
    painter->setPen(kDash);
    painter->drawLine(cell.center() + QPoint(-4, 0), cell.center() + QPoint(4, 0));
}

void RosterItemDelegateBase::drawBadged(QPainter* painter, const QRect& cell, const QString& path,
                                        uint count) const
{
    const QSize size = iconSize(path);
    const QPoint icon(cell.center().x() - size.width() / 2,
                      cell.top() + (cell.height() - size.height()) / 2);
    drawIcon(painter, path, icon, size);
    if (count == 0)
        return;
    // Starts at the icon's middle and hangs over its lower right: a 20 by 20 icon at (30, 10) gets
    // its badge at (40, 20), 18 wide for a count of 7 and 23 wide for 150.
    const QRect badge(icon.x() + size.width() / 2, icon.y() + size.height() / 2,
                      count > 99 ? kWideBadgeWidth : kBadgeWidth, kBadgeHeight);
    painter->setPen(Qt::NoPen);
    painter->setBrush(kBadge);
    painter->drawRoundedRect(QRectF(badge), kBadgeRadius, kBadgeRadius, Qt::AbsoluteSize);
    // paint neither saves nor restores the painter, so the brush is put back for whatever is drawn
    // next.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(kBadgeText);
    painter->setFont(m_badgeFont);
    painter->drawText(badge, Qt::AlignCenter, RosterDelegateSupport::badgeText(count));
}

void RosterItemDelegateBase::dragFromName(const QModelIndex& index)
{
    // Without the client nobody may act.
    const QPointer<Model> client = Model::getInstance();
    if (!client)
        return;
    const CommandClassroomState* classroom = client->getCommandClassroomState();
    // With the stage area shown the client takes drags there itself.
    if (!classroom || classroom->regionAVisible())
        return;
    const Roster::Person person = qvariant_cast<Roster::Person>(index.data(PersonRole));
    if (!person.online || !client->isTeacherLike(0))
        return;
    if (const std::shared_ptr<CommandUserSettings> settings = client->getCommandUserSettings())
        settings->dragToStage(person.uid, false);
}
