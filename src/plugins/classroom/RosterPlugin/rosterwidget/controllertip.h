#pragma once

#include <QString>

class BalloonTipInRoom;
class QWidget;

// A tip of the controller roster at its scale: a frameless balloon whose own
// colour and background are the caller's, text, sizes and rounding alike for
// all; it hides after showMs.
BalloonTipInRoom* makeControllerTip(const QString& balloon, const QString& background, double scale,
                                    int showMs, QWidget* parent);
