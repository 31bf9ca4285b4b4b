#include "commandplayerinfo.h"

CommandPlayerInfo::CommandPlayerInfo(quint64 uid, int index, QObject* parent)
    : QObject(parent), m_uid(uid), m_index(index)
{ }

CommandPlayerInfo::~CommandPlayerInfo() = default;
