#pragma once

#include "rostersortfilterproxybase.h"

#include <QChar>
#include <QList>

#include <vector>

// A controller roster table as the window shows it: searched by name,
// filtered by online state, sorted by the clicked column, and read by the
// letter index.
class RosterSortFilterProxyModelNew final : public RosterSortFilterProxyBase
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterSortFilterProxyModelNew)
public:
    explicit RosterSortFilterProxyModelNew(QObject* parent = nullptr);
    ~RosterSortFilterProxyModelNew() override;

    // A SelectItemType: all, online or (any other value) offline members.
    void setFilterType(int type);
    int filterType() const { return m_filterType; }

    // The letter index's keys of the visible rows: their latin names' first
    // letters in upper case, ascending, then "#" for any other first
    // character. Empty latin names have no key.
    QList<QChar> navigationLetters() const;
    // The first visible row under the key, column 0; invalid when none is.
    QModelIndex firstIndexForLetter(QChar key) const;
    // The first visible row under none of the letter keys given: where "#"
    // leads when the index has no room for every letter. Empty latin names
    // have no key and are never found.
    QModelIndex firstIndexOutside(const QList<QChar>& keys) const;

public slots:
    // The uids of the visible rows, in view order.
    std::vector<quint64> reSort();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    Roster::Person personAt(int row) const;
    // The letter index's key of a proxy row.
    QChar keyAt(int row) const;

    int m_filterType = 0;
    // The key of every source row, while the table stays as it was.
    mutable std::vector<QChar> m_keys;
    mutable quint64 m_keysGeneration = 0;
};
