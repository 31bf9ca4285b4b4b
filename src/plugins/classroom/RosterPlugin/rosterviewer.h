#pragma once

#include <QtGlobal>

class Model;

// What every record and list rule of a roster depends on besides the member
// himself: who the local user is and where he stands. A roster whose viewer
// changed must load in full.
struct RosterViewer
{
    quint64 self = 0;
    quint8 group = 0;
    bool teacher = false;
    bool assistant = false;
    bool teacherLike = false;
    bool leader = false;

    static RosterViewer of(Model& model);
    bool operator==(const RosterViewer& other) const;
    bool operator!=(const RosterViewer& other) const { return !(*this == other); }
};
