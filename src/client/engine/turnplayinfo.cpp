#include "turnplayinfo.h"

TurnPlayInfo::TurnPlayInfo(QObject* parent) : QObject(parent) { }

TurnPlayInfo::~TurnPlayInfo() = default;
