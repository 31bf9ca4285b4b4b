/*
 * Constructs the plug-in base without a QObject parent, so no parent deletes it.
 */
#include "iplugin.h"

IPlugin::IPlugin()
    : QObject(nullptr)
{
}

IPlugin::~IPlugin() = default;
