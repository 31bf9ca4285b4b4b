#pragma once

#include "rosterdatarole.h"
#include "rostermembertablemodel.h"
#include "rosterrowchanges.h"
#include "rosterperson.h"

#include <QModelIndex>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <functional>
#include <vector>

class Model;

// What the classic roster tables share: the members sorted by uid, lookup and
// loading, the hovered and pressed cell, the header counter, and how a change
// of one field reaches the stored record. Each table brings its columns and
// its rules.
class RosterTableModel : public RosterMemberTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterTableModel)
public:
    // A column of a table: its header text id and the field an edit stores.
    struct Column
    {
        const char* titleId;
        int field; // a PersonDataRole, 0 for a column that stores nothing
    };

    ~RosterTableModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const QCollatorSortKey& nameKeyAt(int row) const override
    {
        return m_persons.at(row).nameKey();
    }

    // A member's standing as the front end's record builder decides it.
    using StandingOf = std::function<Roster::Standing(quint64 uid)>;
    // Group membership changed: every stored member's standing, and the
    // table's own answers from the client, are asked again at once, without
    // a reload. An empty standingOf keeps the standings.
    void refreshStandings(const StandingOf& standingOf);

    // Whether the member's cell of that column acts as his record stands now;
    // false for one the table does not hold.
    bool cellEnabled(quint64 uid, int column) const;

    // Many members at once, placed or taken out a run of neighbouring rows at
    // a time, or all in one layout change when they are spread over the
    // table: the views keep their place, and the hovered and pressed cells
    // stay with their members. A member already held is left as he is.
    void addPersons(QVector<Person> persons);
    void removePersons(const std::vector<quint64>& uids);
    // The field changedRole names for many members, the views told once per
    // column rather than once per member.
    void updatePersons(const QVector<Person>& persons, PersonDataRole changedRole);
    // Members' records built anew in place of the stored ones wherever they
    // read otherwise (the table's own answers from the client asked again
    // too): the rows stay where they are, the views told of the changed ones
    // in few changes. Members not held are left out.
    void replacePersons(QVector<Person> persons);

    // The caller rebuilt the member's row from the client's new user info or
    // online state: the views hear it as from updatePerson.
    void refreshMemberInfo(quint64 uid) { emit memberInfoRefreshed(uid); }

signals:
    // The client brought new user info or a new online state for the member,
    // whether or not the stored name or state changed: what a view fetched
    // for the member besides the record (the avatar) may be out of date.
    void memberInfoRefreshed(quint64 uid);

public slots:
    void init(QVector<Person> persons);
    void clear();
    void addPerson(Person person);
    void removePerson(qulonglong uid);
    void updatePerson(Person person, PersonDataRole changedRole);
    void updatePersonOnline(int row, Person person);
    void updateHoverIndex(QModelIndex hoverIndex);
    void updatePressIndex(QModelIndex pressIndex);
    void enableUpStage(bool enable);

protected:
    using GrantRule = std::function<bool(quint64 uid)>;

    template<int N>
    RosterTableModel(const Column (&columns)[N], QObject* parent)
        : RosterTableModel(columns, N, parent)
    { }

    const Member& member(int row) const { return m_persons.at(row); }
    Person& edit(int row) { return m_persons.at(row).edit(); }
    // The client's answer, as long as the client that gave it is still there.
    bool granted(const Member& member) const { return member.granted && !m_client.isNull(); }
    bool upStageEnabled() const { return m_enableUpStage; }
    bool isHovered(const QModelIndex& index) const { return index == m_hoveredIndex; }
    bool isPressed(const QModelIndex& index) const { return index == m_pressedIndex; }
    void emitRowChanged(const QModelIndex& index);
    void emitHeaderChanged();

    static QStringList translatedTitles(const Column* columns, int count);
    template<int N>
    static QStringList translatedTitles(const Column (&columns)[N])
    {
        return translatedTitles(columns, N);
    }

    // The answer for a role that needs the row's record; the base answers
    // what both tables answer alike.
    virtual QVariant memberData(const Member& member, const QModelIndex& index, int role) const;
    // Stores the field that changedRole names through this model's setData.
    virtual void storeField(int row, const Person& person, PersonDataRole changedRole);
    virtual void hoverMoved(const QModelIndex& hoverIndex);

private:
    RosterTableModel(const Column* columns, int count, QObject* parent);

    // What each table decides for itself.
    virtual bool isEnabled(const Member& member, int column) const = 0;
    virtual const QString& decoration(const Member& member, const QModelIndex& index) const = 0;
    virtual bool countsInHeader(const Person& person) const = 0;
    virtual GrantRule grantRule(Model& client) const = 0;
    virtual const QStringList& headerTitles() const = 0;

    // Row changes gathered while many members are updated at once.
    struct Gathered
    {
        explicit Gathered(int columns) : cells(columns) { }
        RosterRowChanges cells;
        bool header = false;
    };

    int columnOf(int field) const;
    GrantRule currentGrantRule();
    void grant(int firstRow, int lastRow);
    void dropLostCells();
    void cellsInserted(int row, int count);
    void cellsRemoved(int row, int count);
    void cellsMoved(const std::vector<int>& moved);
    QString headerCounterText(int section) const;

    const Column* m_columns;
    bool m_enableUpStage = true;
    QModelIndex m_hoveredIndex;
    QModelIndex m_pressedIndex;
    int m_countedInHeader = 0;
    QPointer<Model> m_client;
    Gathered* m_gathered = nullptr;
};
