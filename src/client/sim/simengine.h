#pragma once

#include "clientsim.h"

#include <QByteArray>
#include <QString>

#include <set>

// What the simulated server does when a command or a change reaches it: the
// state changes first, then the signals go out in the order a client sends
// them. Refusals are silent. Runs on delivery, on the GUI thread.
namespace SimEngine {

void upStage(quint64 uid, bool up);
void upStageAll(bool up);
void authorize(quint64 uid, bool on);
void authorizeAll(bool on, bool everyone);
void mute(quint64 uid, bool muted);
void muteAll(bool muted);
void silence(quint64 uid, bool silenced, uint duration);
void kickout(quint64 uid, int seconds);
void restrictAssistantPermission(bool restrict);
void setStageAreaVisible(bool visible);
void placeAll(bool onTop);

enum class AwardSource { Classic, New };
void award(AwardSource source, const std::set<quint64>& uids, int change);

void molePalette(int handlerKind, quint64 key, const QByteArray& payload);
void syncTurnPlay(bool on, bool cameraOnly, bool sequence, int seconds);

void changeOnline(quint64 uid, bool online);
void changeName(quint64 uid, const QString& name);
void addNewMember(const MemberSpec& member);
void changeHand(quint64 uid, bool up);
void changeEquipment(quint64 uid, quint8 clientId, int type, bool enabled);
void changeGroup(quint64 uid, quint8 groupId);
void switchLocalGroup(quint8 groupId);
void changeDiscussing(bool discussing);
void changeConfig(const QString& key, bool enabled);

bool mayReenter(quint64 uid);

} // namespace SimEngine
