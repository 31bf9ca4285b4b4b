#pragma once

#include <QString>

class IPlugin;
class IRosterMgr;

// Loads a plug-in module the way the client does and finds the roster manager
// it publishes. Modules are never unloaded: the pool's objects outlive the
// plug-in object.
class SimPluginHost final
{
public:
    SimPluginHost() = delete;

    // The pooled manager, or null with the reason in *error.
    static IRosterMgr* load(const QString& path, QString* error = nullptr);
    // The plug-in object of the last successful load.
    static IPlugin* lastPlugin();
    // Deletes every object in the pool (the pool empties itself).
    static void deletePooledObjects();
};
