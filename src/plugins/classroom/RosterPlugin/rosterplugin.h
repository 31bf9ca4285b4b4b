#pragma once

#include "iplugin.h"

class RosterToolMgr;

// The object the client's plug-in loader instantiates; loading publishes the
// roster manager and does nothing else.
class RosterPlugin final : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IPlugin_iid FILE "rosterplugin.json")
public:
    RosterPlugin() = default;
    // Leaves the manager alone: the client may still hold it from the pool.
    ~RosterPlugin() override = default;

    bool load() override;

private:
    RosterToolMgr* m_toolMgr = nullptr;
};
