#include "molehandler.h"

MoleHandler::MoleHandler(Kind kind, QObject* parent)
    : QObject(parent), m_kind(kind), m_personal(kind == Handsup)
{ }

MoleHandler::~MoleHandler() = default;
