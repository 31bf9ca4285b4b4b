#include "commandhandsup.h"

CommandHandsup::CommandHandsup(quint64 uid, QObject* parent) : QObject(parent), m_uid(uid) { }

CommandHandsup::~CommandHandsup() = default;
