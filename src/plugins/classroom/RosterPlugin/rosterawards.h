#pragma once

#include <QtGlobal>

#include <set>

class Model;

// The one rule for sending awards, for one member and for the whole stage:
// online double-teacher classes keep their awards with the double-teacher
// service; every other class, and one whose state the client cannot tell
// yet, with the older service.

// Awards (or, with increase false, penalises) one member. False when the
// service to take it is not there.
bool sendMemberAward(Model& model, quint64 uid, bool increase);

// Awards every member of uids; an empty set goes too.
void sendStageAward(Model& model, const std::set<quint64>& uids);
