/*
 * Turns signals from the simulated engine's objects into lines of text, so that a test can compare
 * whole sequences of events as strings. The constructor does all the wiring: each connection
 * formats its signal's arguments and appends one entry to the shared event list. With the recorder
 * as context object, connections end when it is destroyed. Signals emitted in the recorder's own
 * thread are written during the emit, so entries keep the order of emission across different
 * senders.
 */
#include "enginesignalrecorder.h"

#include "awarddata.h"
#include "awarddatanew.h"
#include "classroominterface.h"
#include "commandequipmentstate.h"
#include "commandgroup.h"
#include "commandusersettings.h"
#include "coreengine.h"
#include "model.h"
#include "molehandler.h"
#include "organization.h"
#include "stagedata.h"

// Needed because QString::arg() given a bool would write 1 or 0.
QString boolText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

namespace {

// Writes each entry as key:first/second, separated by spaces in the map's iteration order. Key 10
// with the pair (1, 5) and key 11 with (0, 2) give "10:1/5 11:0/2"; an empty map gives an empty
// string.
QString awards(const AwardUserMap& map)
{
    QStringList parts;
    for (const auto& entry : map)
        parts << QStringLiteral("%1:%2/%3")
                     .arg(entry.first)
                     .arg(entry.second.first)
                     .arg(entry.second.second);
    return parts.join(QLatin1Char(' '));
}

} // namespace

EngineSignalRecorder::EngineSignalRecorder(ClassroomInterface* window)
{
    Model* model = Model::getInstance();
    // Without a model nothing at all is connected, not even the window or the carousel, and the
    // event list stays empty.
    if (!model)
        return;
    connect(model, &Model::userlistChanged, this, [this] { add("userlistChanged()"); });
    connect(model, &Model::enterClassroomComplete, this,
            [this] { add("enterClassroomComplete()"); });
    connect(model, &Model::onlineStateChanged, this,
            [this](quint64 uid) { add(QStringLiteral("onlineStateChanged(%1)").arg(uid)); });
    connect(model, &Model::userInfoChanged, this,
            [this](quint64 uid) { add(QStringLiteral("userInfoChanged(%1)").arg(uid)); });
    connect(model, &Model::reSortStudents, this, [this] { add("reSortStudents()"); });

    const auto settings = model->getCommandUserSettings();
    // The connection uses the raw pointer and does not keep the settings object alive. If that
    // object is destroyed, its signals simply stop being recorded.
    connect(settings.get(), &CommandUserSettings::stageStateChanged, this,
            [this](quint64 uid, bool on) {
                add(QStringLiteral("stageStateChanged(%1,%2)").arg(uid).arg(boolText(on)));
            });
    connect(settings.get(), &CommandUserSettings::authorizeStateChanged, this,
            [this](quint64 uid, bool on) {
                add(QStringLiteral("authorizeStateChanged(%1,%2)").arg(uid).arg(boolText(on)));
            });
    connect(settings.get(), &CommandUserSettings::muteStateChanged, this,
            [this](quint64 uid, bool on) {
                add(QStringLiteral("muteStateChanged(%1,%2)").arg(uid).arg(boolText(on)));
            });
    connect(settings.get(), &CommandUserSettings::silenceStateChanged, this,
            [this](quint64 uid, quint64 op, bool on, uint duration) {
                // User 10, operator value 20, on, and duration 60 become
                // "silenceStateChanged(10,20,true,60)".
                add(QStringLiteral("silenceStateChanged(%1,%2,%3,%4)")
                        .arg(uid)
                        .arg(op)
                        .arg(boolText(on))
                        .arg(duration));
            });
    // The lambda takes no parameters, so the entry says that the signal fired and carries no
    // state.
    connect(settings.get(), &CommandUserSettings::muteAllStateChanged, this,
            [this] { add("muteAllStateChanged()"); });
    connect(settings.get(), &CommandUserSettings::authorizeAllStateChanged, this,
            [this] { add("authorizeAllStateChanged()"); });
    connect(settings.get(), &CommandUserSettings::assitantPermissionChanged, this,
            [this] { add("assitantPermissionChanged()"); });

    const auto group = model->getCommandGroup();
    connect(group.get(), &CommandGroup::groupSwitched, this, [this] { add("groupSwitched()"); });
    connect(group.get(), &CommandGroup::discussStateChanged, this,
            [this](bool on) { add(QStringLiteral("discussStateChanged(%1)").arg(boolText(on))); });
    connect(group.get(), &CommandGroup::groupMembersChanged, this,
            [this](GroupType type, uchar id) {
                // The enum is cast so that it prints as a number. The uchar promotes to int in
                // arg(), so id 3 is written as "3" and not as a character code.
                add(QStringLiteral("groupMembersChanged(%1,%2)").arg(int(type)).arg(id));
            });
    connect(model->getCommandEquipmentState().get(), &CommandEquipmentState::equipmentStateChanged,
            this,
            [this](quint64 uid) { add(QStringLiteral("equipmentStateChanged(%1)").arg(uid)); });
    connect(model->getOrganization(), &ClassroomConfig::classroomConfigReady, this,
            [this] { add("classroomConfigReady()"); });
    connect(StageData::getInstance(), &StageData::stageNumChanged, this,
            [this](quint64 uid) { add(QStringLiteral("stageNumChanged(%1)").arg(uid)); });
    connect(AwardData::getInstance(), &AwardData::awardChanged, this,
            [this](const MoleHeader&, const AwardUserMap& map) {
                // The class name is part of the text because AwardData and AwardDataNew both have
                // an awardChanged signal; without it their entries could not be told apart
                // reliably.
                add("AwardData::awardChanged(" + awards(map) + ")");
            });
    connect(AwardDataNew::getInstance(), &AwardDataNew::awardChanged, this,
            [this](const MoleHeader&, const AwardUserMap& map, bool local) {
                // The flag follows the awards after a comma, as in
                // "AwardDataNew::awardChanged(10:1/5,true)".
                add("AwardDataNew::awardChanged(" + awards(map) + "," + boolText(local) + ")");
            });
    for (MoleHandler* handler :
         {model->getMoleHandlerHandsup(), model->getMoleHandlerAuthorizeByStage(),
          model->getMoleAutoHandupStage()}) {
        // The three handlers share the same signals, so the kind number in brackets tells which
        // one spoke. It is computed once and copied into both lambdas, which run long after this
        // loop variable is gone.
        const QString kind = QString::number(int(handler->kind()));
        connect(handler, &MoleHandler::moleResponse, this, [this, kind](const QByteArray& payload) {
            // Payloads are raw bytes, so they are written in hex: kind 3 with bytes 01 and ff
            // gives "moleResponse[3](01ff)", and an empty payload gives "moleResponse[3]()".
            add(QStringLiteral("moleResponse[%1](%2)")
                    .arg(kind, QString::fromLatin1(payload.toHex())));
        });
        connect(handler, &MoleHandler::personalMoleResponse, this,
                [this, kind](const quint64& key, const QByteArray& payload, bool server,
                             quint64 sender) {
                    // Chained arg() calls fill the lowest remaining marker, so their order must
                    // match the text: kind, key, payload, server flag, sender.
                    add(QStringLiteral("personalMoleResponse[%1](%2,%3,%4,%5)")
                            .arg(kind)
                            .arg(key)
                            .arg(QString::fromLatin1(payload.toHex()))
                            .arg(boolText(server))
                            .arg(sender));
                });
    }
    connect(ZeqEngine::CoreEngine::instance(), &ZeqEngine::CoreEngine::signalBasicReconnected, this,
            [this] { add("signalBasicReconnected()"); });
    // The carousel object is the recorder's own member, so this connection needs no outside
    // sender.
    connect(&m_carousel, &TurnPlayInfo::changed, this, [this] { add("TurnPlayInfo::changed()"); });
    if (window) {
        connect(window, &ClassroomInterface::regionAStateChanged, this, [this](bool on) {
            add(QStringLiteral("regionAStateChanged(%1)").arg(boolText(on)));
        });
    }
}
