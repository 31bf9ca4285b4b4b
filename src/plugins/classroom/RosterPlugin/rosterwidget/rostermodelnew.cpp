#include "rostermodelnew.h"

#include "rosterpersondiff.h"
#include "rosterrowchanges.h"

#include <QStringList>

#include <iterator>

namespace {

// The values index the file list in iconPath, so a new icon must be added at the same position in
// both.
enum Icon {
    NoIcon,
    Award,
    AwardDisabled,
    Disabled,
    Upstage,
    UpstageOn,
    UpstageDisabled,
    UpstageOnDisabled,
    Auth,
    AuthOn,
    AuthDisabled,
    AuthOnDisabled,
    More,
    MoreDisabled,
};

// Built once, so that answering a cell builds no string.
const QString& iconPath(Icon icon)
{
    // The list is filled on the first call and lives until the program ends, which is why a
    // reference into it may be returned.
    static const QVector<QString> paths = [] {
        const char* const files[] = {
            "",
            "award.svg",
            "award_disable.svg",
            "disable.svg",
            "upstage.svg",
            "upstage_on.svg",
            "upstage_disable.svg",
            "upstage_on_disable.svg",
            "auth.svg",
            "auth_on.svg",
            "auth_disable.svg",
            "auth_on_disable.svg",
            "more.svg",
            "more_disable.svg",
        };
        QVector<QString> all;
        for (const char* file : files)
            all << QStringLiteral(":/Images/rosterNew/%1").arg(QLatin1String(file));
        return all;
    }();
    return paths.at(icon);
}

Icon awardIcon(const Roster::Person& p)
{
    if (!Roster::isStudentLike(p.identity))
        return Disabled;
    return !p.sameGroup || p.manageState == Roster::AuthorityNone
            || p.manageState == Roster::AuthorityGroup
        ? AwardDisabled
        : Award;
}

Icon stageIcon(const Roster::Person& p)
{
    if (!p.sameGroup || !p.online)
        return UpstageDisabled;
    // A group leader with limited authority still moves students of the
    // group on and off the stage.
    const bool operable
        = (p.manageState == Roster::AuthorityFull && p.identity != Roster::IdentityLeader)
        || (p.manageState == Roster::AuthorityGroup && p.identity == Roster::IdentityStudent);
    if (operable)
        return p.onStage ? UpstageOn : Upstage;
    return p.onStage ? UpstageOnDisabled : UpstageDisabled;
}

Icon authIcon(const Roster::Person& p)
{
    if (Roster::isTeacherLike(p.identity))
        return Disabled;
    if (!p.sameGroup || !p.online)
        return AuthDisabled;
    if ((p.manageState == Roster::AuthorityGroup || p.manageState == Roster::AuthorityFull)
        && p.identity != Roster::IdentityLeader)
        return p.authorized ? AuthOn : Auth;
    return p.authorized ? AuthOnDisabled : AuthDisabled;
}

Icon moreIcon(const Roster::Person& p)
{
    return p.sameGroup && p.online && p.manageState != Roster::AuthorityGroup ? More : MoreDisabled;
}

} // namespace

RosterModelNew::RosterModelNew(QObject* parent) : RosterMemberTableModel(ColumnCount, parent) { }

RosterModelNew::~RosterModelNew() = default;

QVariant RosterModelNew::data(const QModelIndex& index, int role) const
{
    if (!isCell(index))
        return {};
    switch (role) {
    case ScreenSharingRole:
        return false;
    case PrivateChatAvailableRole:
        return true;
    default:
        break;
    }
    const Member& member = m_persons.at(index.row());
    const Person& p = member.person();
    const int column = index.column();
    switch (role) {
    case PersonRole:
        return member.variant();
    case OnlineRole:
        return p.online;
    case Qt::DisplayRole:
        switch (column) {
        case NameColumn:
            return p.name;
        case AwardColumn:
            return uint(p.awardCount);
        case StageColumn:
            // Only under full authority are a member's turns on stage counted.
            return p.manageState == Roster::AuthorityFull ? QVariant(uint(p.stageCount))
                                                          : QVariant(0);
        default:
            return {};
        }
    case Qt::ToolTipRole:
        return column == NameColumn ? QVariant(p.name) : QVariant();
    case OnStageRole:
        return p.onStage;
    case EnabledRole:
        return isEnabled(p, column);
    case Qt::DecorationRole:
    case CellPressedRole:
        return icon(p, column);
    default:
        return {};
    }
}

bool RosterModelNew::isEnabled(const Person& p, int column) const
{
    if (column == AwardColumn)
        return p.sameGroup && !Roster::isTeacherLike(p.identity)
            && p.manageState == Roster::AuthorityFull;
    if (!p.online || !p.sameGroup || p.manageState == Roster::AuthorityNone)
        return false;
    switch (column) {
    case NameColumn:
    case MoreColumn:
        return p.manageState != Roster::AuthorityGroup;
    case StageColumn:
        return p.identity != Roster::IdentityLeader && p.manageState != Roster::AuthorityGroup;
    case AuthColumn:
        return p.identity == Roster::IdentityStudent && p.manageState != Roster::AuthorityGroup;
    default:
        return false;
    }
}

const QString& RosterModelNew::icon(const Person& p, int column) const
{
    switch (column) {
    case AwardColumn:
        return iconPath(awardIcon(p));
    case StageColumn:
        return iconPath(stageIcon(p));
    case AuthColumn:
        return iconPath(authIcon(p));
    case MoreColumn:
        return iconPath(moreIcon(p));
    default:
        return iconPath(NoIcon);
    }
}

QVariant RosterModelNew::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The titles stand in the order of the Column values, and the last column has none. They are
    // translated at the first request and kept from then on. value() answers an empty string for a
    // section outside the list, where at() would fail.
    static const QStringList titles {
        qtTrId("ID_GroupSetWidget_LastName"), qtTrId("ID_roster_Reward"), qtTrId("ID_OnStage"),
        qtTrId("ID_roster_Auth"), QString(),
    };
    return titles.value(section);
}

Qt::ItemFlags RosterModelNew::flags(const QModelIndex& index) const
{
    // No cell is enabled or selectable: the views act on clicks themselves.
    // A member is dragged by the name onto the stage.
    if (index.isValid() && index.column() == NameColumn)
        return Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return Qt::NoItemFlags;
}

RosterModelNew::Person RosterModelNew::personByUid(quint64 uid) const
{
    // rowOf gives a negative row for an unknown uid, which must not reach at(). The caller gets a
    // copy, so it stays usable after the model changes.
    const int row = m_persons.rowOf(uid);
    return row < 0 ? Person() : m_persons.at(row).person();
}

void RosterModelNew::init(QVector<Person> persons)
{
    beginResetModel();
    m_persons.reset(std::move(persons));
    // Counted from the stored rows and not from the argument, because a uid given twice ends up as
    // one row. Three online records with one uid repeated give a count of 2.
    m_onlineCount = 0;
    for (int row = 0; row < m_persons.size(); ++row)
        m_onlineCount += int(m_persons.at(row).person().online);
    endResetModel();
}

void RosterModelNew::clear()
{
    beginResetModel();
    m_persons.clear();
    m_onlineCount = 0;
    endResetModel();
}

void RosterModelNew::addPerson(Person person)
{
    addPersons({std::move(person)});
}

void RosterModelNew::addPersons(QVector<Person> persons)
{
    // No cell is remembered by its row here.
    addMembers(
        persons, [this](const Member& member) { m_onlineCount += int(member.person().online); },
        [](const std::vector<int>& /*moved*/) {}, [](int /*row*/, int /*count*/) {});
}

void RosterModelNew::removePerson(qulonglong uid)
{
    removePersons({uid});
}

void RosterModelNew::removePersons(const std::vector<quint64>& uids)
{
    removeMembers(
        uids, [this](const Member& member) { m_onlineCount -= int(member.person().online); },
        [](const std::vector<int>& /*moved*/) {}, [](int /*first*/, int /*count*/) {});
}

void RosterModelNew::updatePerson(Person person, PersonDataRole changedRole)
{
    const int row = m_persons.rowOf(person.uid);
    if (row < 0)
        return;
    if (storeField(row, std::move(person), changedRole))
        emitRowChanged(index(row, 0));
    tellHeaderChanged();
}

void RosterModelNew::updatePersons(QVector<Person> persons, PersonDataRole changedRole)
{
    const std::vector<int> rows = m_persons.rowsOf(persons);
    RosterRowChanges changed(ColumnCount);
    bool found = false;
    for (int i = 0; i < persons.size(); ++i) {
        const int row = rows[std::size_t(i)];
        if (row < 0)
            continue;
        found = true;
        if (storeField(row, std::move(persons[i]), changedRole))
            changed.addRow(row);
    }
    tellCellsChanged(changed);
    if (found)
        tellHeaderChanged();
}

bool RosterModelNew::storeField(int row, Person person, PersonDataRole changedRole)
{
    const Person& stored = m_persons.at(row).person();
    // Whether anything a cell shows may have changed: the device fields and
    // the chat ban are shown by no cell.
    switch (changedRole) {
    case PersonOnline:
        m_onlineCount += int(person.online) - int(stored.online);
        m_persons.at(row).edit().online = person.online;
        return true;
    case PersonName: {
        // The latin name follows the name, so a renamed member sorts and is
        // indexed under the new one.
        Person& edited = m_persons.at(row).edit();
        edited.name = std::move(person.name);
        edited.latinName = std::move(person.latinName);
        return true;
    }
    case PersonOnStage:
        m_persons.at(row).edit().onStage = person.onStage;
        return true;
    case PersonAuthorized:
        m_persons.at(row).edit().authorized = person.authorized;
        return true;
    case PersonMicrophone: {
        Person& edited = m_persons.at(row).edit();
        edited.microphone = person.microphone;
        edited.muted = person.muted;
        return true;
    }
    case PersonCamera:
        m_persons.at(row).edit().camera = person.camera;
        return true;
    case PersonDevice:
        m_persons.at(row).edit().device = person.device;
        return false;
    case PersonAwardCount:
        m_persons.at(row).edit().awardCount = person.awardCount;
        return true;
    case PersonHandsUp:
        m_persons.at(row).edit().handsUp = person.handsUp;
        return true;
    case PersonCanChat:
        m_persons.at(row).edit().canChat = person.canChat;
        return false;
    case PersonStageCount:
        m_persons.at(row).edit().stageCount = person.stageCount;
        return true;
    case PersonSecondDevice:
        m_persons.at(row).edit().secondDevice = person.secondDevice;
        return false;
    case PersonAvatar:
        m_persons.at(row).edit().avatar = std::move(person.avatar);
        return true;
    default:
        return false;
    }
}

std::vector<quint64> RosterModelNew::replacePersons(QVector<Person> persons)
{
    std::vector<quint64> replaced;
    const std::vector<int> changed
        = m_persons.replaceRows(persons, [&](int row, Person& given) {
              Member& member = m_persons.at(row);
              if (Roster::sameState(member.person(), given))
                  return false;
              m_onlineCount += int(given.online) - int(member.person().online);
              replaced.push_back(given.uid);
              member.edit() = std::move(given);
              return true;
          });
    tellRowsChanged(changed);
    if (!changed.empty())
        tellHeaderChanged();
    return replaced;
}

void RosterModelNew::refreshStandings(
    const std::function<Roster::Standing(quint64 uid)>& standingOf)
{
    if (!standingOf)
        return;
    refreshRows(
        [&](Member& member) { return takeStanding(member, standingOf(member.person().uid)); });
}

void RosterModelNew::emitRowChanged(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != this || index.row() >= m_persons.size())
        return;
    tellRowChanged(index.row());
}
