#pragma once

#include "rostersortfilterproxybase.h"

// The co-teachers' table as the window shows it: searched by name, sorted by
// the clicked column; outside the master classroom the local user's group
// comes first.
class RosterSortFilterProxyModel_AssTea final : public RosterSortFilterProxyBase
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterSortFilterProxyModel_AssTea)
public:
    explicit RosterSortFilterProxyModel_AssTea(QObject* parent = nullptr);
    ~RosterSortFilterProxyModel_AssTea() override;

private:
    void askGroupsApart();
};
