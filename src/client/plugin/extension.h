#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QVector>

// The plug-in library's process-wide pool of objects that plug-ins publish
// for the client. Destroyed objects drop out by themselves.
class Extension final
{
public:
    static Extension* instance();

    void addObject(QObject* object);
    void removeObject(QObject* object);
    QList<QObject*> allObjects() const;
    QReadWriteLock& lock() { return m_lock; }

    template<class T>
    T* getObject() const
    {
        const QList<QObject*> objects = allObjects();
        for (QObject* object : objects) {
            if (T* found = qobject_cast<T*>(object))
                return found;
        }
        return nullptr;
    }

private:
    Extension() = default;
    mutable QReadWriteLock m_lock;
    QVector<QPointer<QObject>> m_objects;
};
