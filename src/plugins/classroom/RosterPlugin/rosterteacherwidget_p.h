#pragma once

#include <QSize>

class QWidget;

// What the whole-class bar's sources share; nothing outside the bar uses it.
namespace TeacherBar {

constexpr QSize kAvatarSize(32, 32);

// How many students the class lets onto the stage; a class whose state is
// unknown lets none.
int stageLimit();

// Touches a panel only on a real change: showing a widget lays it out, and an
// unneeded layout pass before the bar shows costs the window another one.
void setShown(QWidget* widget, bool shown);

} // namespace TeacherBar
