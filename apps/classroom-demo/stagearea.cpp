/*
 * Paints the members on stage as a grid of tiles, polling the simulated class state instead of
 * being told of changes. A timer runs refresh(), which builds a new tile list from SimState and
 * asks for a repaint when the list or the shown flag differs from the last one. Painting works
 * from that stored snapshot and does not read SimState itself. Avatars are rendered the first time
 * a tile needs them and then kept by uid.
 */
#include "stagearea.h"

#include "avatarmanager.h"
#include "imageop.h"
#include "simclassroomwindow.h"
#include "simstate.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int TileWidth = 120;
constexpr int TileHeight = 92;
constexpr int Gap = 8;
constexpr int AvatarSize = 44;
constexpr int RefreshMs = 300;

// The member pointer picks the flag to read, so one function serves microphone and camera. An
// unknown or offline client counts as having the device off.
bool deviceOn(const MemberSpec& member, quint8 clientId, bool ClientSpec::*device)
{
    const ClientSpec* client = SimState::client(member, clientId);
    return client && client->online && client->*device;
}

} // namespace

StageArea::StageArea(SimClassroomWindow* classroom, QWidget* parent)
    : QWidget(parent), m_classroom(classroom)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_timer.setInterval(RefreshMs);
    connect(&m_timer, &QTimer::timeout, this, &StageArea::refresh);
    m_timer.start();
    // Fills the tiles at once; otherwise the stage would stay empty until the first tick.
    refresh();
}

StageArea::~StageArea() = default;

QSize StageArea::sizeHint() const
{
    // Room for one row of four tiles with gaps all round: 4 * 128 + 8 = 520 wide and 92 + 16 = 108
    // high.
    return {4 * (TileWidth + Gap) + Gap, TileHeight + 2 * Gap};
}

void StageArea::refresh()
{
    // Once the classroom window is gone the stage counts as hidden.
    const bool shown = m_classroom && m_classroom->regionAShown();
    QVector<Tile> tiles;
    for (const auto& entry : SimState::get().members) {
        const MemberSpec& m = entry.second;
        if (!m.onStage || !SimState::isOnline(m))
            continue;
        Tile tile;
        tile.uid = m.uid;
        tile.name = m.name;
        tile.teacher = m.role == MemberRole::Teacher;
        // Microphone and camera may belong to different clients of one member, so each is looked
        // up by its own client id. Muting overrides a microphone that is on.
        tile.mic = !m.muted && deviceOn(m, m.micClient, &ClientSpec::mic);
        tile.camera = deviceOn(m, m.cameraClient, &ClientSpec::camera);
        tiles.append(tile);
    }
    // The teacher's tile comes first, as in the classroom.
    std::stable_partition(tiles.begin(), tiles.end(), [](const Tile& t) { return t.teacher; });
    // Most ticks can end here without a repaint, which relies on Tile's comparison covering
    // whatever is painted.
    if (tiles == m_tiles && shown == m_shown)
        return;
    m_tiles = tiles;
    m_shown = shown;
    update();
}

QPixmap StageArea::avatar(quint64 uid)
{
    const auto found = m_avatars.constFind(uid);
    if (found != m_avatars.constEnd())
        return *found;
    const QPixmap round
        = ImageOp::magicAvatarSvg(AvatarManager::instance()->getUserAvatar(uid),
                                  QSize(AvatarSize, AvatarSize), devicePixelRatioF());
    m_avatars.insert(uid, round);
    return round;
}

void StageArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x1e, 0x2a, 0x38));
    p.setPen(QColor(0xc8, 0xd0, 0xdc));
    if (!m_shown) {
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Stage area hidden"));
        return;
    }
    if (m_tiles.isEmpty()) {
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Nobody on stage"));
        return;
    }
    // The last tile needs a gap on its right too: a width of 520 gives 512 / 128 = 4 per row. At
    // least one, since perRow is a divisor below.
    const int perRow = qMax(1, (width() - Gap) / (TileWidth + Gap));
    const QFontMetrics metrics(font());
    for (int i = 0; i < m_tiles.size(); ++i) {
        const Tile& tile = m_tiles.at(i);
        // With four per row, tile 5 is in column 1 of row 1, at x = 8 + 128 = 136 and y = 8 + 100
        // = 108.
        const QRect box(Gap + (i % perRow) * (TileWidth + Gap),
                        Gap + (i / perRow) * (TileHeight + Gap), TileWidth, TileHeight);
        // Tiles run row by row, so those after this one lie below the widget as well.
        if (box.top() > height())
            break;
        p.fillRect(box, tile.camera ? QColor(0x2f, 0x45, 0x5c) : QColor(0x26, 0x2e, 0x38));
        p.drawPixmap(box.center().x() - AvatarSize / 2, box.top() + 6, avatar(tile.uid));
        // Names come from remote users: drawn as plain text.
        const QString name
            = metrics.elidedText(tile.name.isEmpty() ? QStringLiteral("(no name)") : tile.name,
                                 Qt::ElideRight, box.width() - 8);
        const QRect nameBox(box.left() + 4, box.top() + AvatarSize + 10, box.width() - 8,
                            metrics.height());
        p.drawText(nameBox, Qt::AlignCenter | Qt::TextSingleLine, name);
        QString devices;
        if (!tile.mic)
            devices += QStringLiteral("mic off ");
        if (!tile.camera)
            devices += QStringLiteral("camera off");
        p.setPen(QColor(0xf0, 0x9a, 0x8a));
        p.drawText(nameBox.translated(0, metrics.height()), Qt::AlignCenter | Qt::TextSingleLine,
                   devices.trimmed());
        // Back to the text colour, or the next tile's name would take the warning colour.
        p.setPen(QColor(0xc8, 0xd0, 0xdc));
    }
}
