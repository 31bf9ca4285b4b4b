#include "rostertablemodel.h"

#include "model.h"
#include "rosterpersondiff.h"

#include <algorithm>

namespace {

// Pairs with storeValue: storeField reads a field of the incoming record here and setData writes
// it to the stored one. A field that has to travel this way needs a case in both switches; without
// one here the value is an invalid QVariant.
QVariant fieldValue(const Roster::Person& person, int field)
{
    switch (field) {
    case PersonName:
        return person.name;
    case PersonOnStage:
        return person.onStage;
    case PersonAuthorized:
        return person.authorized;
    case PersonMicrophone:
        return QVariant::fromValue(person.microphone);
    case PersonCamera:
        return QVariant::fromValue(person.camera);
    case PersonDevice:
        return QVariant::fromValue(person.device);
    case PersonAwardCount:
        return person.awardCount;
    case PersonHandsUp:
        return person.handsUp;
    case PersonCanChat:
        return person.canChat;
    default:
        return {};
    }
}

// Returns false for a field it has no case for, which covers the 0 of a column that stores
// nothing. setData then reports failure and announces no change.
bool storeValue(Roster::Person& person, int field, const QVariant& value)
{
    switch (field) {
    case PersonName:
        person.name = value.toString();
        return true;
    case PersonOnStage:
        person.onStage = value.toBool();
        return true;
    case PersonAuthorized:
        person.authorized = value.toBool();
        return true;
    case PersonMicrophone:
        person.microphone = Roster::Microphone(value.toInt());
        return true;
    case PersonCamera:
        person.camera = Roster::Camera(value.toInt());
        return true;
    case PersonDevice:
        person.device = Roster::Device(value.toInt());
        return true;
    case PersonAwardCount:
        person.awardCount = value.toUInt();
        return true;
    case PersonHandsUp:
        person.handsUp = value.toBool();
        return true;
    case PersonCanChat:
        person.canChat = value.toBool();
        return true;
    default:
        return false;
    }
}

} // namespace

RosterTableModel::RosterTableModel(const Column* columns, int count, QObject* parent)
    : RosterMemberTableModel(count, parent), m_columns(columns)
{ }

RosterTableModel::~RosterTableModel() = default;

// Hover and press are answered from the model's own indexes; other roles go to the virtual
// memberData, which a table can extend. With no cell hovered, m_hoveredIndex.row() is -1 and
// matches no row, so RowHoveredRole is false everywhere.
QVariant RosterTableModel::data(const QModelIndex& index, int role) const
{
    if (!isCell(index))
        return {};
    switch (role) {
    case CellPressedRole:
        return isPressed(index);
    case RowHoveredRole:
        return m_hoveredIndex.row() == index.row();
    case CellHoveredRole:
        return isHovered(index);
    default:
        break;
    }
    return memberData(m_persons.at(index.row()), index, role);
}

bool RosterTableModel::cellEnabled(quint64 uid, int column) const
{
    const int row = m_persons.rowOf(uid);
    return row >= 0 && column >= 0 && column < m_columnCount && isEnabled(m_persons.at(row), column);
}

QVariant RosterTableModel::memberData(const Member& stored, const QModelIndex& index,
                                      int role) const
{
    switch (role) {
    case PersonRole:
        return stored.variant();
    case EnabledRole:
        return isEnabled(stored, index.column());
    case OnlineRole:
        return stored.person().online;
    case OnStageRole:
        return stored.person().onStage;
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return index.column() == 0 ? QVariant(stored.person().name) : QVariant();
    case Qt::DecorationRole:
        return decoration(stored, index);
    default:
        return {};
    }
}

// For the two highlight roles the index itself is what gets stored, while the value only serves to
// detect that nothing would change. For Qt::EditRole the column decides which field the value goes
// into.
bool RosterTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // An invalid index clears the hover or the press; one outside the table
    // is refused.
    if (index.isValid() && !isCell(index))
        return false;
    switch (role) {
    case CellPressedRole:
        if (data(index, role) == value)
            return false;
        updatePressIndex(index);
        return true;
    case CellHoveredRole:
        if (data(index, role) == value)
            return false;
        updateHoverIndex(index);
        return true;
    case Qt::EditRole:
        if (!index.isValid()
            || !storeValue(edit(index.row()), m_columns[index.column()].field, value))
            return false;
        emitRowChanged(index);
        emitHeaderChanged();
        return true;
    default:
        return false;
    }
}

// The counter has a role of its own and belongs to section 0 alone, so the title text stays free
// of numbers. A title list shorter than the columns yields an empty string, because
// QStringList::value checks the range.
QVariant RosterTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columnCount)
        return {};
    if (role == Qt::DisplayRole)
        return headerTitles().value(section);
    if (role == HeaderCounterRole && section == 0)
        return headerCounterText(section);
    return {};
}

// Qt::ItemIsSelectable is left out, so a click selects nothing and a cell's look depends on the
// highlight roles instead.
Qt::ItemFlags RosterTableModel::flags(const QModelIndex& index) const
{
    if (!isCell(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::NoItemFlags;
    if (isEnabled(m_persons.at(index.row()), index.column()))
        flags |= Qt::ItemIsEnabled;
    // A member is dragged by the name onto the stage.
    if (index.column() == 0)
        flags |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return flags;
}

// The count is rebuilt from zero and the grants are asked for all rows, since both belong to the
// records just replaced. This has to follow the reset of the list, as both loops run over the new
// rows.
void RosterTableModel::init(QVector<Person> persons)
{
    beginResetModel();
    // A member given twice keeps the record given last, so that every id
    // stays updatable and removable.
    m_persons.reset(std::move(persons));
    m_countedInHeader = 0;
    for (int row = 0; row < m_persons.size(); ++row) {
        if (countsInHeader(m_persons.at(row).person()))
            ++m_countedInHeader;
    }
    grant(0, m_persons.size());
    dropLostCells();
    endResetModel();
}

void RosterTableModel::clear()
{
    beginResetModel();
    m_persons.clear();
    m_countedInHeader = 0;
    dropLostCells();
    endResetModel();
}

void RosterTableModel::addPerson(Person person)
{
    addPersons({std::move(person)});
}

void RosterTableModel::addPersons(QVector<Person> persons)
{
    GrantRule rule;
    bool ruleTaken = false;
    addMembers(
        persons,
        [&](Member& member) {
            if (countsInHeader(member.person()))
                ++m_countedInHeader;
            // The client is asked for the rule once per change, and only
            // when someone joins.
            if (!ruleTaken) {
                rule = currentGrantRule();
                ruleTaken = true;
            }
            member.granted = rule && rule(member.person().uid);
        },
        [this](const std::vector<int>& moved) { cellsMoved(moved); },
        [this](int row, int count) { cellsInserted(row, count); });
}

void RosterTableModel::removePerson(qulonglong uid)
{
    removePersons({uid});
}

void RosterTableModel::removePersons(const std::vector<quint64>& uids)
{
    removeMembers(
        uids,
        [this](const Member& member) {
            if (countsInHeader(member.person()))
                --m_countedInHeader;
        },
        [this](const std::vector<int>& moved) { cellsMoved(moved); },
        [this](int first, int count) { cellsRemoved(first, count); });
}

void RosterTableModel::updatePersons(const QVector<Person>& persons, PersonDataRole changedRole)
{
    // One member's change repaints his row, as any single change does.
    if (changedRole == PersonOnline || persons.size() == 1) {
        for (const Person& person : persons)
            updatePerson(person, changedRole);
        return;
    }
    m_client = Model::getInstance();
    const GrantRule rule = m_client ? grantRule(*m_client) : GrantRule();
    Gathered gathered(m_columnCount);
    m_gathered = &gathered;
    const std::vector<int> rows = m_persons.rowsOf(persons);
    for (int i = 0; i < persons.size(); ++i) {
        const int row = rows[std::size_t(i)];
        if (row < 0)
            continue;
        const Person& person = persons.at(i);
        m_persons.at(row).granted = rule && rule(person.uid);
        storeField(row, person, changedRole);
        gathered.header = true;
    }
    m_gathered = nullptr;
    tellCellsChanged(gathered.cells);
    if (gathered.header)
        emitHeaderChanged();
}

void RosterTableModel::replacePersons(QVector<Person> persons)
{
    const GrantRule rule = currentGrantRule();
    std::vector<quint64> replaced;
    const std::vector<int> changed
        = m_persons.replaceRows(persons, [&](int row, Person& given) {
              Member& member = m_persons.at(row);
              const bool granted = rule && rule(given.uid);
              const bool differs = !Roster::sameState(member.person(), given);
              if (!differs && granted == member.granted)
                  return false;
              member.granted = granted;
              if (differs) {
                  m_countedInHeader
                      += int(countsInHeader(given)) - int(countsInHeader(member.person()));
                  replaced.push_back(given.uid);
                  member.edit() = std::move(given);
              }
              return true;
          });
    tellRowsChanged(changed);
    // A record built anew may come with another picture, as on a reload.
    for (const quint64 uid : replaced)
        emit memberInfoRefreshed(uid);
    if (!changed.empty())
        emitHeaderChanged();
}

// A uid that is not in the table is ignored. The grant is renewed before the field is stored, so
// views repainting on the change already read the new answer. A changed online state replaces the
// whole record, any other role goes through storeField.
void RosterTableModel::updatePerson(Person person, PersonDataRole changedRole)
{
    const int row = m_persons.rowOf(person.uid);
    if (row < 0)
        return;
    grant(row, row + 1);
    if (changedRole == PersonName || changedRole == PersonOnline || changedRole == PersonAvatar)
        emit memberInfoRefreshed(person.uid);
    if (changedRole == PersonOnline)
        updatePersonOnline(row, person);
    else
        storeField(row, person, changedRole);
    emitHeaderChanged();
}

// Reaches only fields that some column stores. For another role columnOf gives -1 and the record
// stays as it was.
void RosterTableModel::storeField(int row, const Person& person, PersonDataRole changedRole)
{
    const int column = columnOf(changedRole);
    if (column >= 0)
        setData(index(row, column), fieldValue(person, changedRole), Qt::EditRole);
}

// Replaces the complete record, but only if the online state differs; otherwise the other fields
// of the given person are dropped too.
void RosterTableModel::updatePersonOnline(int row, Person person)
{
    // A record of another member would break the order by uid.
    if (row < 0 || row >= m_persons.size() || m_persons.at(row).person().uid != person.uid)
        return;
    const Person& stored = m_persons.at(row).person();
    if (stored.online == person.online)
        return;
    // Must run before the record is overwritten, since stored refers to that same record. A member
    // who was counted and no longer is gives 0 - 1, so the count falls by one.
    m_countedInHeader += int(countsInHeader(person)) - int(countsInHeader(stored));
    edit(row) = std::move(person);
    grant(row, row + 1);
    emitRowChanged(index(row, 0));
    emitHeaderChanged();
}

// Both rows have to be announced: the old one to lose its highlight, while m_hoveredIndex still
// names it, and the new one to gain it. An invalid index on either side is skipped by
// emitRowChanged.
void RosterTableModel::updateHoverIndex(QModelIndex hoverIndex)
{
    if (hoverIndex == m_hoveredIndex)
        return;
    emitRowChanged(m_hoveredIndex);
    m_hoveredIndex = hoverIndex;
    hoverMoved(m_hoveredIndex);
    emitRowChanged(m_hoveredIndex);
}

// Hook for tables that react to the hover; it runs when m_hoveredIndex is already new but the new
// row has not been announced.
void RosterTableModel::hoverMoved(const QModelIndex& /*hoverIndex*/) { }

void RosterTableModel::updatePressIndex(QModelIndex pressIndex)
{
    if (pressIndex == m_pressedIndex)
        return;
    emitRowChanged(m_pressedIndex);
    m_pressedIndex = pressIndex;
    emitRowChanged(m_pressedIndex);
}

void RosterTableModel::enableUpStage(bool enable)
{
    m_enableUpStage = enable;
}

void RosterTableModel::emitRowChanged(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= m_persons.size())
        return;
    if (m_gathered) {
        m_gathered->cells.add(index.row(), index.column());
        return;
    }
    tellRowChanged(index.row());
}

void RosterTableModel::emitHeaderChanged()
{
    if (m_gathered) {
        m_gathered->header = true;
        return;
    }
    tellHeaderChanged();
}

// qtTrId translates at the time of the call and returns the id itself when no translation is
// found, so the translator has to be installed before the titles are built.
QStringList RosterTableModel::translatedTitles(const Column* columns, int count)
{
    QStringList titles;
    for (int i = 0; i < count; ++i)
        titles << qtTrId(columns[i].titleId);
    return titles;
}

// Columns that store nothing carry field 0, so a lookup of 0 must fail early instead of matching
// the first of them.
int RosterTableModel::columnOf(int field) const
{
    if (field <= 0)
        return -1;
    for (int column = 0; column < m_columnCount; ++column) {
        if (m_columns[column].field == field)
            return column;
    }
    return -1;
}

void RosterTableModel::refreshStandings(const StandingOf& standingOf)
{
    const GrantRule rule = currentGrantRule();
    const bool changed = refreshRows([&](Member& member) {
        const Person& stored = member.person();
        const bool granted = rule && rule(stored.uid);
        const Roster::Standing now = standingOf
            ? standingOf(stored.uid)
            : Roster::Standing {stored.sameGroup, stored.manageState};
        const bool counted = countsInHeader(stored);
        const bool moved = takeStanding(member, now);
        if (!moved && granted == member.granted)
            return false;
        if (moved)
            m_countedInHeader += int(countsInHeader(member.person())) - int(counted);
        member.granted = granted;
        return true;
    });
    if (changed)
        emitHeaderChanged();
}

// Remembers the client that answers in m_client, a QPointer that turns null when the client is
// destroyed; granted() then denies. Without a client the rule is empty, and callers test it before
// use because calling an empty std::function throws.
RosterTableModel::GrantRule RosterTableModel::currentGrantRule()
{
    m_client = Model::getInstance();
    return m_client ? grantRule(*m_client) : GrantRule();
}

// Works on the half-open range from firstRow up to, but not including, lastRow; an empty range
// leaves the members alone.
void RosterTableModel::grant(int firstRow, int lastRow)
{
    const GrantRule rule = currentGrantRule();
    for (int row = firstRow; row < lastRow; ++row) {
        Member& member = m_persons.at(row);
        member.granted = rule && rule(member.person().uid);
    }
}

// Judges by row number only: with 3 members left, a cell in row 4 is dropped and one in row 2
// stays. An invalid index has row -1 and passes untouched.
void RosterTableModel::dropLostCells()
{
    // The cells are plain indexes: one whose row is gone must never be
    // repainted.
    if (m_hoveredIndex.row() >= m_persons.size())
        m_hoveredIndex = QModelIndex();
    if (m_pressedIndex.row() >= m_persons.size())
        m_pressedIndex = QModelIndex();
}

// Rows at or below the insertion point move down. Two rows inserted at row 3 shift a cell from 3
// to 5, while one in row 2 stays.
void RosterTableModel::cellsInserted(int row, int count)
{
    // The cells stay with their members.
    for (QModelIndex* cell : {&m_hoveredIndex, &m_pressedIndex}) {
        if (cell->isValid() && cell->row() >= row)
            *cell = createIndex(cell->row() + count, cell->column());
    }
}

// With rows 2 and 3 removed, a cell in row 1 stays, one in row 3 is cleared and one in row 5 moves
// to row 3.
void RosterTableModel::cellsRemoved(int row, int count)
{
    // A cell whose member is gone must never be repainted.
    for (QModelIndex* cell : {&m_hoveredIndex, &m_pressedIndex}) {
        if (!cell->isValid() || cell->row() < row)
            continue;
        *cell = cell->row() < row + count ? QModelIndex()
                                          : createIndex(cell->row() - count, cell->column());
    }
}

void RosterTableModel::cellsMoved(const std::vector<int>& moved)
{
    for (QModelIndex* cell : {&m_hoveredIndex, &m_pressedIndex}) {
        if (!cell->isValid())
            continue;
        const int row = cell->row() < int(moved.size()) ? moved[std::size_t(cell->row())] : -1;
        *cell = row < 0 ? QModelIndex() : createIndex(row, cell->column());
    }
}

// Counted members over all members: 12 counted of 30 gives "12/30".
QString RosterTableModel::headerCounterText(int /*section*/) const
{
    return QStringLiteral("%1/%2").arg(m_countedInHeader).arg(m_persons.size());
}
