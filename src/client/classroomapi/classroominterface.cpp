/*
 * Passes the parent to QWidget; the class itself stays abstract.
 */
#include "classroominterface.h"

ClassroomInterface::ClassroomInterface(QWidget* parent)
    : QWidget(parent)
{
}

ClassroomInterface::~ClassroomInterface() = default;
