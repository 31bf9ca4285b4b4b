#pragma once

#include "rosterdatarole.h"
#include "rostermembertablemodel.h"
#include "rosterperson.h"

#include <QVector>

#include <functional>

// The controller roster's table of members (the teachers' or the students'):
// what each cell shows and whether the local user may act on it. Sorted by
// uid, one record per uid; changed only through its slots.
class RosterModelNew final : public RosterMemberTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterModelNew)
public:
    enum Column { NameColumn, AwardColumn, StageColumn, AuthColumn, MoreColumn, ColumnCount };

    explicit RosterModelNew(QObject* parent = nullptr);
    ~RosterModelNew() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Sorted by the latin name.
    const QCollatorSortKey& nameKeyAt(int row) const override
    {
        return m_persons.at(row).latinNameKey();
    }

    int onlineCount() const { return m_onlineCount; }
    // A default record (uid 0) when nobody has the uid.
    Person personByUid(quint64 uid) const;
    void setLocalUserId(quint64 uid) { m_localUserId = uid; }
    // What the window was last told of the classroom's stage and award areas.
    bool upStageEnabled() const { return m_enableUpStage; }
    bool awardEnabled() const { return m_enableAward; }
    void emitRowChanged(const QModelIndex& index);
    // Group membership changed: every stored member's standing as standingOf
    // gives it now, the rows it changed told in one change.
    void refreshStandings(const std::function<Roster::Standing(quint64 uid)>& standingOf);

public slots:
    // A member given twice keeps the record given last.
    void init(QVector<Person> persons);
    void clear();
    void addPerson(Person person);
    void removePerson(qulonglong uid);
    // Many members at once, each run of neighbouring rows in one insertion
    // or removal, or all in one layout change when they are spread over the
    // table.
    void addPersons(QVector<Person> persons);
    void removePersons(const std::vector<quint64>& uids);
    void updatePerson(Person person, PersonDataRole changedRole);
    // The field changedRole names for many members, the views told once per
    // column rather than once per member.
    void updatePersons(QVector<Person> persons, PersonDataRole changedRole);
    // Members' records built anew in place of the stored ones wherever they
    // read otherwise, the rows kept where they are and the views told of the
    // changed ones in few changes. Answers the members replaced; members not
    // held are left out.
    std::vector<quint64> replacePersons(QVector<Person> persons);
    void enableUpStage(bool enable) { m_enableUpStage = enable; }
    void enableAward(bool enable) { m_enableAward = enable; }

private:
    // Stores what changedRole names; whether a cell may show it.
    bool storeField(int row, Person person, PersonDataRole changedRole);
    bool isEnabled(const Person& person, int column) const;
    const QString& icon(const Person& person, int column) const;

    int m_onlineCount = 0;
    // Kept for the window; no answer depends on them.
    bool m_enableUpStage = true;
    bool m_enableAward = true;
    quint64 m_localUserId = 0;
};
