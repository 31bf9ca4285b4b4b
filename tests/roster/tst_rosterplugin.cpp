/*
 * Loads the built roster module through QPluginLoader or SimPluginHost and checks it from outside:
 * its embedded metadata, its single root instance, and the manager that loading puts into the
 * Extension pool. The pool is shared by the whole process, so the slots that fill it also empty it
 * through deletePooledObjects().
 */
#include "clientsim.h"
#include "extension.h"
#include "iplugin.h"
#include "irostermgr.h"
#include "simpluginhost.h"

#include <QtTest>

// The built module, loaded the way the client loads it.
class tst_RosterPlugin : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each slot; without it the exact count of addObject commands below would depend
    // on which slots ran earlier.
    void init() { ClientSim::reset(); }
    void metadata();
    void oneInstanceAcrossCalls();
    void loadPoolsOneManagerAndNoWindow();
    void pluginDestructorLeavesTheManager();
};

void tst_RosterPlugin::metadata()
{
    // Metadata can be read without loading the library, so this slot never creates the plugin.
    QPluginLoader loader(ROSTER_PLUGIN_PATH);
    const QJsonObject all = loader.metaData();
    QCOMPARE(all.value("IID").toString(), QString(IPlugin_iid));
    QCOMPARE(all.value("className").toString(), QString("RosterPlugin"));

    const QJsonObject data = all.value("MetaData").toObject();
    QCOMPARE(data.value("name").toString(), QString("RosterPlugin"));
    QCOMPARE(data.value("version").toString(), QString("1.6.0"));
    QCOMPARE(data.value("required"), QJsonValue(true));
    // The type is checked first because toArray() on a missing key also gives an empty array,
    // which would pass the next line. The same holds for the extension object.
    QVERIFY(data.value("dependencies").isArray());
    QVERIFY(data.value("dependencies").toArray().isEmpty());
    QVERIFY(data.value("extension").isObject());
    QVERIFY(data.value("extension").toObject().isEmpty());
    QVERIFY(!data.value("description").toString().isEmpty());
    QVERIFY(!data.value("vendor").toString().isEmpty());
}

void tst_RosterPlugin::oneInstanceAcrossCalls()
{
    QPluginLoader first(ROSTER_PLUGIN_PATH);
    QPluginLoader second(ROSTER_PLUGIN_PATH);
    QObject* instance = first.instance();
    QVERIFY2(instance, qPrintable(first.errorString()));
    QCOMPARE(first.instance(), instance);
    // Loaders for the same file share one root object, so a second loader must not bring a second
    // plugin.
    QCOMPARE(second.instance(), instance);
    QVERIFY(qobject_cast<IPlugin*>(instance));
    QVERIFY(!instance->parent());
    // Instantiating publishes nothing: that is load()'s job.
    QVERIFY(Extension::instance()->allObjects().isEmpty());
}

void tst_RosterPlugin::loadPoolsOneManagerAndNoWindow()
{
    QString error;
    IRosterMgr* manager = SimPluginHost::load(ROSTER_PLUGIN_PATH, &error);
    QVERIFY2(manager, qPrintable(error));

    const QList<QObject*> pooled = Extension::instance()->allObjects();
    QCOMPARE(pooled.size(), 1);
    QCOMPARE(pooled.front(), manager);
    QCOMPARE(manager->metaObject()->className(), "RosterToolMgr");
    QVERIFY(!manager->parent());
    QCOMPARE(ClientSim::commandsNamed("Extension::addObject").size(), 1);
    QVERIFY(!manager->getRosterWidget());
    QVERIFY(QApplication::topLevelWidgets().isEmpty());

    // The manager has no parent that would delete it, so the test has to.
    SimPluginHost::deletePooledObjects();
}

void tst_RosterPlugin::pluginDestructorLeavesTheManager()
{
    IRosterMgr* manager = SimPluginHost::load(ROSTER_PLUGIN_PATH);
    QVERIFY(manager);
    // QPointer turns null when its object dies, which shows whether the manager outlives the
    // plugin.
    QPointer<IRosterMgr> watch(manager);
    delete SimPluginHost::lastPlugin();
    QVERIFY(watch);
    QCOMPARE(Extension::instance()->allObjects(), QList<QObject*> {manager});

    SimPluginHost::deletePooledObjects();
    QVERIFY(!watch);
    QVERIFY(Extension::instance()->allObjects().isEmpty());
}

QTEST_MAIN(tst_RosterPlugin)
#include "tst_rosterplugin.moc"
