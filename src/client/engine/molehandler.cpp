/*
 * Routes changes of a synchronised value into the simulation and reads the stored value back. A
 * send goes through SimCommand together with the engine step that applies it, while getData looks
 * up the shared state by kind, so the handler holds no payload itself.
 */
#include "molehandler.h"

#include "simcommand.h"
#include "simengine.h"
#include "simqueries.h"
#include "simstate.h"

using SimCommand::id;

MoleHandler::MoleHandler(Kind kind, QObject* parent)
    : QObject(parent), m_kind(kind), m_personal(kind == Handsup)
{ }

MoleHandler::~MoleHandler() = default;

// Logged with the call's arguments, then the handler's kind, so a test can
// tell the three handlers apart.
void MoleHandler::sendMolePalette(quint64 key, quint64 target, const QByteArray& payload,
                                  bool persist, int flags)
{
    // Copied to locals so that the engine step captures plain values and not the handler.
    const int kind = m_kind;
    const quint64 who = kind == Handsup ? SimState::resolve(key) : key;
    SimCommand::send("MoleHandler::sendMolePalette",
                     {id(key), id(target), payload, persist, flags, int(m_kind)},
                     [kind, who, payload] { SimEngine::molePalette(kind, who, payload); });
}

QByteArray MoleHandler::getData() const
{
    SimQueries::hit("MoleHandler::getData");
    return SimState::get().handlerData[m_kind];
}
