/*
 * Defines the event's virtual destructor out of line, so the header needs only its declaration.
 */
#include "accessdisconnected.h"

ZQ::AccessDisconnected::~AccessDisconnected() = default;
