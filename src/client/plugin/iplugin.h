#pragma once

#include <QObject>

#define IPlugin_iid "org.classroom.client.IPlugin/1.0"

// Base of every plug-in the client loads; the client calls load() once after
// instantiating it.
class IPlugin : public QObject
{
    Q_OBJECT
public:
    IPlugin();
    ~IPlugin() override;

    virtual bool load() = 0;
};
