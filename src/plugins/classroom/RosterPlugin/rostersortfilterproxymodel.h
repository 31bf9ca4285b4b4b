#pragma once

#include "rostersortfilterproxybase.h"

// The students' table as the window shows it: searched by name, sorted by
// the clicked column, and its visible order handed to the client on request.
class RosterSortFilterProxyModel final : public RosterSortFilterProxyBase
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterSortFilterProxyModel)
public:
    explicit RosterSortFilterProxyModel(QObject* parent = nullptr);
    ~RosterSortFilterProxyModel() override;

public slots:
    // Publishes the uids of the visible students, in display order.
    void reSort();
};
