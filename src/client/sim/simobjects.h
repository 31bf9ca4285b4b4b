#pragma once

#include <QList>

class AwardData;
class AwardDataNew;
class CommandClassroomState;
class CommandEquipmentState;
class CommandGroup;
class CommandUserSettings;
class MoleHandler;
class Model;
class Organization;
class StageData;
class TurnPlayInfo;

// Owns the client's singletons, so a test can destroy and recreate them, and
// gives the simulation the objects to emit signals on.
class SimObjects final
{
public:
    SimObjects() = delete;

    // Created on first use unless destroyed since the last reset.
    static Model* model();
    static StageData* stageData();
    static AwardData* awardData();
    static AwardDataNew* awardDataNew();

    static void destroyModel();
    static void destroyStageData();
    static void destroyAwardData();
    static void destroyAwardDataNew();
    static void destroyAll();
    static void recreateAll();

    // The model's own objects, whatever its accessors answer; null without a model.
    static CommandUserSettings* userSettings();
    static CommandGroup* group();
    static CommandEquipmentState* equipment();
    static CommandClassroomState* classroomState();
    static Organization* organization();
    static MoleHandler* handler(int kind);

    static void addTurnPlayInfo(TurnPlayInfo* info);
    static void removeTurnPlayInfo(TurnPlayInfo* info);
    // Tells every live reader of the shared carousel state that it changed;
    // one deleted by another's slot is skipped.
    static void emitTurnPlayChanged();
};
