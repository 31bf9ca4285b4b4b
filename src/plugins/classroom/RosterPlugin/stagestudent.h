#pragma once

#include <QtGlobal>

// One online student as the whole-class stage commands see him, read from
// the engine by the bar before a rule decides.
struct StageStudent
{
    quint64 uid = 0;
    quint8 group = 0;
    bool leader = false; // leads his group
    bool onStage = false;
    bool onTop = false; // on stage with both of his video windows on top
};
