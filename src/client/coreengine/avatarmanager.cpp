/*
 * Supplies member pictures, drawing one from initials and a colour when no override is set.
 * Pictures are cached by uid together with the name they were drawn for, so a rename leads to a
 * redraw. The manager itself holds no pictures: the cache is separate from it, and each has its
 * own reset hook. The cache is also emptied when the application shuts down.
 */
#include "avatarmanager.h"

#include "simreset.h"
#include "simwidgets.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QPainter>

#include <memory>

namespace {

// A function-local static is built on first use, so it does not depend on the order in which
// source files initialise their globals.
std::unique_ptr<AvatarManager>& holder()
{
    static std::unique_ptr<AvatarManager> manager;
    return manager;
}

struct GeneratedAvatar
{
    QString name;
    QPixmap picture;
};

// Declared ahead because the cache registers this function, which in turn uses the cache.
void clearGenerated();

QHash<quint64, GeneratedAvatar>& generated()
{
    // Both statics are initialised once, so the shutdown routine is registered a single time
    // however often the cache is fetched.
    static QHash<quint64, GeneratedAvatar> cache;
    // Pixmaps go before the application does.
    static const bool cleared = (qAddPostRoutine(clearGenerated), true);
    Q_UNUSED(cleared)
    return cache;
}

void clearGenerated()
{
    generated().clear();
}

const SimResetHook s_destroyManager([] { holder().reset(); }, SimResetHook::DestroyObjects);
const SimResetHook s_clearAvatars(clearGenerated);

// The first letter of the first two words, or the first character of a name
// without spaces (a Chinese surname); the id's last digits for an empty name.
QString initialsOf(const QString& name, quint64 uid)
{
    // simplified() turns tabs and runs of spaces into single spaces, and empty parts are skipped,
    // so each word has a first character to take.
    const QStringList words = name.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QString::number(uid % 100);
    QString initials;
    for (const QString& word : words.mid(0, 2)) {
        // Going through UCS-4 keeps a character outside the basic plane whole instead of cutting
        // its surrogate pair.
        const QVector<uint> codes = word.toUcs4();
        initials += QString::fromUcs4(&codes.front(), 1).toUpper();
    }
    return initials;
}

QPixmap drawAvatar(quint64 uid, const QString& name)
{
    const int side = 96;
    // The hue stays within 0 to 359: uid 10 gives 470 % 360 = 110.
    QPixmap picture(side, side);
    // A fixed colour per member, so the same member always looks the same.
    picture.fill(QColor::fromHsv(int((uid * 47) % 360), 110, 190));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, initialsOf(name, uid));
    return picture;
}

} // namespace

AvatarManager* AvatarManager::instance()
{
    std::unique_ptr<AvatarManager>& manager = holder();
    if (!manager)
        manager.reset(new AvatarManager);
    return manager.get();
}

AvatarManager::AvatarManager() = default;

AvatarManager::~AvatarManager() = default;

QPixmap AvatarManager::getUserAvatar(quint64 uid)
{
    SimWidgets::countAvatarRequest(uid);
    QPixmap picture;
    // An override wins over everything below, including a member marked as having no avatar.
    if (SimWidgets::avatarOverride(uid, &picture))
        return picture;

    const SimWidgets::AvatarInfo info = SimWidgets::avatarInfo(uid);
    if (info.known && !info.hasAvatar)
        return {};
    // An unknown member is drawn with an empty name, so the picture shows digits of the uid.
    const QString name = info.known ? info.name : QString();
    GeneratedAvatar& entry = generated()[uid];
    // A new entry has an empty name, which would match an unnamed member; the null picture is what
    // forces the first drawing.
    if (entry.picture.isNull() || entry.name != name) {
        entry.name = name;
        entry.picture = drawAvatar(uid, name);
        SimWidgets::countAvatarGeneration();
    }
    return entry.picture;
}
