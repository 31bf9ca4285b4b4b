#include "rosterplugin.h"

#include "extension.h"
#include "rostertoolmgr.h"

bool RosterPlugin::load()
{
    m_toolMgr = new RosterToolMgr; // lives as long as the process: the pool hands it out
    Extension::instance()->addObject(m_toolMgr);
    return true;
}
