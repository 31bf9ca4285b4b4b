#include "stagedata.h"

StageData::StageData() = default;

StageData::~StageData() = default;
