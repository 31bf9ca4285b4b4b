/*
 * Turns the base class's focus hooks into signals, emitted before QLineEdit handles the event.
 */
#include "rostersearchedit.h"

RosterSearchEdit::RosterSearchEdit(QWidget* parent)
    : RosterSearchEditBase(QMargins(25, 0, 20, 0), 8, parent)
{ }

RosterSearchEdit::~RosterSearchEdit() = default;

void RosterSearchEdit::onFocusIn()
{
    emit focusIn();
}

void RosterSearchEdit::onFocusOut()
{
    emit focusOut();
}
