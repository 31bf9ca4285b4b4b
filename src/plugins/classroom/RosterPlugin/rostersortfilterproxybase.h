#pragma once

#include "rosterperson.h"

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVector>

#include <vector>

class QCollatorSortKey;
class RosterMemberSource;

// What the roster's sort-and-filter proxies share: the search by name, the
// roster's orderings (the column's state, the member id last), and the
// view's hover and press passed on to the table. Each proxy brings which
// ordering each of its columns sorts by, and whether online members come
// first.
class RosterSortFilterProxyBase : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterSortFilterProxyBase)
public:
    ~RosterSortFilterProxyBase() override;

    // The source is read typed when it is a table of members; any other model is
    // filtered by its display text and sorted as QSortFilterProxyModel sorts.
    void setSourceModel(QAbstractItemModel* sourceModel) override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QString searchText() const { return m_searchText; }
    // The layout change under way follows members who joined or left the
    // table all over it, not a new order or a search: a view keeps its first
    // visible member in place across it.
    bool followsMembers() const { return m_followsMembers; }

    // How a column orders its members, after the online rule.
    enum class Ordering {
        None, // the column is never sorted by
        Uid, // a column the proxy does not know
        Name, // locale-aware
        // Teachers first, then names that begin with a letter, each part in
        // locale order, as the letter index lists them.
        TeacherThenLetterName,
        OnStageThenTurns,
        OnStage,
        Authorized,
        CanChat,
        Microphone, // on stage first, then by microphone value
        Camera, // on stage first, then camera off before on
        AwardCount, // no online rule: online first among equal counts
        HandsUp,
        Device,
    };

public slots:
    void updateHoverIndex(QModelIndex index);
    void updatePressIndex(QModelIndex index);
    // Shows the members whose name holds the text, as typed and ignoring
    // case. A filterRegularExpression set besides must match as well.
    void setSearchText(const QString& text);

protected:
    template<int N>
    RosterSortFilterProxyBase(const Ordering (&orderings)[N], QObject* parent)
        : RosterSortFilterProxyBase(orderings, N, parent)
    { }

    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

    // Online members before offline ones in every ordering but the award
    // one, whatever the direction. On unless a proxy turns it off.
    void setOnlineFirst(bool first)
    {
        m_onlineFirst = first;
        dropRanks();
    }
    // Members of the local user's group before those of other groups, after
    // the online rule.
    void setLocalGroupFirst(bool first)
    {
        m_localGroupFirst = first;
        dropRanks();
    }
    // The source's records, or nothing when it is no table of members.
    const RosterMemberSource* members() const { return m_source ? m_members : nullptr; }
    // The record of a proxy row, or nothing when the source is no table of
    // members.
    const Roster::Person* personAtRow(int row) const;
    // Changes whenever the source's rows or records may have changed, so
    // that what a proxy works out from them can be kept until then.
    quint64 sourceGeneration() const { return m_generation; }

private:
    RosterSortFilterProxyBase(const Ordering* orderings, int count, QObject* parent);

    bool ascending() const { return m_sortOrder == Qt::AscendingOrder; }
    bool rowLess(const RosterMemberSource& table, int leftRow, int rightRow, Ordering by) const;
    // What a comparison reads of a row; the name key only for an ordering
    // that reads names.
    struct RowKey
    {
        const Roster::Person* person = nullptr;
        const QCollatorSortKey* nameKey = nullptr;
    };
    static bool readsNames(Ordering by);
    bool keyLess(const RowKey& left, const RowKey& right, Ordering by) const;
    struct Ranks
    {
        int column = -1;
        std::vector<int> places; // by source row
    };
    int comparisonsBeforeRanking() const;
    int rankSlot(Ordering by) const;
    const Ranks& rankRows(const RosterMemberSource& table, int column) const;
    void dropRanks() const;
    Ordering ordering(int column) const
    {
        return column >= 0 && column < m_orderingCount ? m_orderings[column] : Ordering::Uid;
    }

    const Ordering* m_orderings;
    int m_orderingCount;
    // The order of the last accepted sort.
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_onlineFirst = true;
    bool m_localGroupFirst = false;
    QString m_searchText;
    // The source as a table of members, valid while the source lives.
    QPointer<QAbstractItemModel> m_source;
    const RosterMemberSource* m_members = nullptr;
    QVector<QMetaObject::Connection> m_sourceConnections;
    bool m_followsMembers = false;

    // Every source row's place in a column's order while the table stays as
    // it was: for an order that reads the direction, one per direction.
    mutable Ranks m_ranks[2];
    mutable int m_comparisons = 0; // since the table last changed
    mutable quint64 m_generation = 0;
};
