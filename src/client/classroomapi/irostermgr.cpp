/*
 * Gives the abstract roster interface its constructor and destructor; a parent, if given, owns the
 * object.
 */
#include "irostermgr.h"

IRosterMgr::IRosterMgr(QObject* parent)
    : QObject(parent)
{
}

IRosterMgr::~IRosterMgr() = default;
