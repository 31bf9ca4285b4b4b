/*
 * Checks a plug-in file in stages, runs its load() and then fetches the roster manager from the
 * Extension pool. A stage that fails ends the call with null through fail(). Once the object
 * proves to be an IPlugin, its loader is kept and the object is remembered through a QPointer, so
 * lastPlugin() answers null after it has been deleted.
 */
#include "simpluginhost.h"

#include "extension.h"
#include "iplugin.h"
#include "irostermgr.h"

#include <QJsonObject>
#include <QPluginLoader>
#include <QPointer>

#include <memory>
#include <vector>

namespace {

// Loaders are kept, never unloaded: the client keeps every module it loaded.
std::vector<std::unique_ptr<QPluginLoader>>& loaders()
{
    static std::vector<std::unique_ptr<QPluginLoader>> all;
    return all;
}

QPointer<IPlugin>& lastLoaded()
{
    static QPointer<IPlugin> plugin;
    return plugin;
}

IRosterMgr* fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return nullptr;
}

} // namespace

IRosterMgr* SimPluginHost::load(const QString& path, QString* error)
{
    auto loader = std::make_unique<QPluginLoader>(path);
    // Metadata is readable without loading the library, so a file with another interface is turned
    // away before any of its code runs.
    const QString iid = loader->metaData().value(QStringLiteral("IID")).toString();
    if (iid.isEmpty())
        return fail(error, QStringLiteral("not a plug-in: %1").arg(loader->errorString()));
    if (iid != QLatin1String(IPlugin_iid))
        return fail(error, QStringLiteral("unexpected interface %1").arg(iid));

    QObject* instance = loader->instance();
    if (!instance)
        return fail(error, QStringLiteral("cannot instantiate: %1").arg(loader->errorString()));
    IPlugin* plugin = qobject_cast<IPlugin*>(instance);
    if (!plugin)
        return fail(error,
                    QStringLiteral("%1 is no IPlugin").arg(instance->metaObject()->className()));
    loaders().push_back(std::move(loader));
    lastLoaded() = plugin;

    if (!plugin->load())
        return fail(error, QStringLiteral("load() refused"));
    // Must follow load(): an earlier lookup could miss what the plug-in publishes there.
    IRosterMgr* manager = Extension::instance()->getObject<IRosterMgr>();
    if (!manager)
        return fail(error, QStringLiteral("no roster manager in the pool"));
    // Wipes a reason left by an earlier call that used the same string.
    if (error)
        error->clear();
    return manager;
}

IPlugin* SimPluginHost::lastPlugin()
{
    return lastLoaded();
}

void SimPluginHost::deletePooledObjects()
{
    // One may own another: what an earlier delete took along is gone.
    QList<QPointer<QObject>> objects;
    const QList<QObject*> pooled = Extension::instance()->allObjects();
    for (QObject* object : pooled)
        objects.append(object);
    for (const QPointer<QObject>& object : objects)
        delete object.data();
}
