/*
 * Hands the parent to QWidget; the class adds only signals.
 */
#include "rosterwidgetbase.h"

RosterWidgetBase::RosterWidgetBase(QWidget* parent)
    : QWidget(parent)
{
}

RosterWidgetBase::~RosterWidgetBase() = default;
