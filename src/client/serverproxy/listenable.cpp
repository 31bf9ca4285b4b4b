/*
 * Defines the virtual destructor that lets an event be destroyed whole through a base pointer.
 */
#include "listenable.h"

ListenAble::~ListenAble() = default;
