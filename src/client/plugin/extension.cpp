/*
 * Keeps weak pointers to published objects behind a read-write lock, and registers a reset hook
 * that empties the pool.
 */
#include "extension.h"

#include "commandlog.h"
#include "simreset.h"

#include <QWriteLocker>

Extension* Extension::instance()
{
    static Extension pool;
    return &pool;
}

static const SimResetHook s_resetPool([] {
    Extension* pool = Extension::instance();
    // Works on a copy: allObjects has released its read lock by the time removeObject asks for the
    // write lock, which would otherwise deadlock.
    const QList<QObject*> objects = pool->allObjects();
    for (QObject* object : objects)
        pool->removeObject(object);
});

void Extension::addObject(QObject* object)
{
    CommandLog::instance().append(QStringLiteral("Extension::addObject"),
                                  {object ? object->metaObject()->className() : "null"});
    if (!object)
        return;
    QWriteLocker locker(&m_lock);
    m_objects.append(object);
}

void Extension::removeObject(QObject* object)
{
    QWriteLocker locker(&m_lock);
    // Removes every entry for the object, including duplicates from repeated adds.
    m_objects.removeAll(QPointer<QObject>(object));
}

QList<QObject*> Extension::allObjects() const
{
    QReadLocker locker(&m_lock);
    QList<QObject*> live;
    for (const QPointer<QObject>& object : m_objects) {
        if (object)
            live.append(object.data());
    }
    return live;
}
