#include "awarddatanew.h"

AwardDataNew::AwardDataNew() = default;

AwardDataNew::~AwardDataNew() = default;
