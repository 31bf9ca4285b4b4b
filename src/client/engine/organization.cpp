#include "organization.h"

Organization::Organization(QObject* parent) : ClassroomConfig(parent) { }

Organization::~Organization() = default;
