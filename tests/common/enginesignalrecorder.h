#pragma once

#include "turnplayinfo.h"

#include <QObject>
#include <QString>
#include <QStringList>

class ClassroomInterface;

// "true" / "false", as the recorder writes flags.
QString boolText(bool on);

// Records every signal of the simulated engine (and of a classroom window, if
// given) as readable text in arrival order, e.g. "stageStateChanged(10,true)".
// Connects to the objects that exist when it is built.
class EngineSignalRecorder final : public QObject
{
public:
    explicit EngineSignalRecorder(ClassroomInterface* window = nullptr);

    QStringList events;

private:
    void add(const QString& event) { events << event; }
    TurnPlayInfo m_carousel;
};
