#pragma once

#include <QSize>

class QWidget;

// The scale of every size of the controller roster on a screen of the given
// pixel size: its width over 1920, lowered where the window would then be
// taller than the screen's available height (very wide screens); 1 for a
// screen without width.
double controllerRosterScale(const QSize& screen, int availableHeight);

// The same for the screen that widget is on; 1 without one.
double controllerRosterScale(const QWidget* widget);
