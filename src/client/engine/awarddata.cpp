#include "awarddata.h"

AwardData::AwardData() = default;

AwardData::~AwardData() = default;
