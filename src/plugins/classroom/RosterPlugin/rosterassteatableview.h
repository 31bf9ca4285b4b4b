#pragma once

#include "rostertableview.h"

// The co-teachers' table as the window's form builds it: a RosterTableView
// with the co-teacher flag set, which a form can only pass through a class.
class RosterAssTeaTableView final : public RosterTableView
{
public:
    explicit RosterAssTeaTableView(QWidget* parent) : RosterTableView(parent, true) { }
};
