// Which client signals each roster front listens to, and with how many
// connections of its own: a table per front, read back from the client's
// objects once the front is built, in the objects' signal order (Qt keeps no
// order across signals; within one signal the fronts' reactions are tested
// where they act). The fronts share the code that makes these connections;
// the table keeps each front's set as it is, and the front itself the
// receiver, so that its connections end with it.

#include "accessdisconnected.h"
#include "awarddata.h"
#include "awarddatanew.h"
#include "commandequipmentstate.h"
#include "commandgroup.h"
#include "commandusersettings.h"
#include "coreengine.h"
#include "model.h"
#include "molehandler.h"
#include "organization.h"
#include "rostercontrolfixture.h"
#include "rosterturnmerge.h"
#include "rosterwindowfixture.h"
#include "stagedata.h"
#include "englishtexts.h"

#include <QTranslator>

#include <QMetaMethod>
#include <QtTest>

namespace {

// The client objects a front may listen to, by the names the table uses.
QObject* clientObject(const QString& name, ClassroomInterface* classroom)
{
    const QPointer<Model> model = Model::getInstance();
    if (name == QLatin1String("Model"))
        return model;
    if (name == QLatin1String("CoreEngine"))
        return ZeqEngine::CoreEngine::instance();
    if (name == QLatin1String("AwardData"))
        return AwardData::getInstance();
    if (name == QLatin1String("AwardDataNew"))
        return AwardDataNew::getInstance();
    if (name == QLatin1String("StageData"))
        return StageData::getInstance();
    if (name == QLatin1String("CommandUserSettings"))
        return model->getCommandUserSettings().get();
    if (name == QLatin1String("CommandEquipmentState"))
        return model->getCommandEquipmentState().get();
    if (name == QLatin1String("CommandGroup"))
        return model->getCommandGroup().get();
    if (name == QLatin1String("Organization"))
        return model->getOrganization();
    if (name == QLatin1String("Handsup"))
        return model->getMoleHandlerHandsup();
    if (name == QLatin1String("AutoHandupStage"))
        return model->getMoleAutoHandupStage();
    if (name == QLatin1String("AuthorizeByStage"))
        return model->getMoleHandlerAuthorizeByStage();
    if (name == QLatin1String("Classroom"))
        return classroom;
    qFatal("No client object %s", qPrintable(name));
    return nullptr;
}

const QStringList s_clientObjects = {
    "CoreEngine",   "Model",        "AwardDataNew",        "AwardData",
    "Handsup",      "AutoHandupStage", "AuthorizeByStage", "CommandUserSettings",
    "StageData",    "CommandEquipmentState", "CommandGroup", "Organization",
    "Classroom"};

// QObject::receivers is for the sender itself; a test reads it this way.
struct ReceiverCount : QObject
{
    static int of(const QObject* sender, const QMetaMethod& signal)
    {
        const QByteArray code = QByteArray::number(QSIGNAL_CODE) + signal.methodSignature();
        return (sender->*(&ReceiverCount::receivers))(code.constData());
    }
};

// "Object::signal xN" for each signal of the client's objects that one of the
// receivers listens to, N its connections; read by taking them away.
QStringList connectionsOf(const QList<const QObject*>& receivers, ClassroomInterface* classroom)
{
    QStringList found;
    for (const QString& name : s_clientObjects) {
        QObject* const sender = clientObject(name, classroom);
        const QMetaObject* meta = sender->metaObject();
        // The classroom window's signals are those of the interface.
        const int first = name == QLatin1String("Classroom")
            ? ClassroomInterface::staticMetaObject.methodOffset()
            : QObject::staticMetaObject.methodCount();
        for (int i = first; i < meta->methodCount(); ++i) {
            const QMetaMethod signal = meta->method(i);
            if (signal.methodType() != QMetaMethod::Signal)
                continue;
            const int before = ReceiverCount::of(sender, signal);
            for (const QObject* receiver : receivers)
                QObject::disconnect(sender, signal, receiver, QMetaMethod());
            const int made = before - ReceiverCount::of(sender, signal);
            if (made > 0)
                found << QStringLiteral("%1::%2 x%3").arg(name, QString::fromLatin1(signal.name())).arg(made);
        }
    }
    return found;
}

} // namespace

class tst_RosterClientWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connections_data();
    void connections();
    void accessLostSubscription();

private:
    QTranslator m_translator;
    RosterWindowFixture m_classic;
    RosterControlFixture m_controller;
};

void tst_RosterClientWiring::initTestCase()
{
    installEnglishTexts(m_translator);
}

void tst_RosterClientWiring::init()
{
    ClientSim::reset();
    RosterControlFixture::addClass();
}

void tst_RosterClientWiring::cleanup()
{
    m_classic.destroy();
    m_controller.destroy();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The connections both fronts make, and each front's own.
const QStringList s_shared = {"CoreEngine::signalBasicReconnected x1",
                              "Model::enterClassroomComplete x1",
                              "Model::onlineStateChanged x1",
                              "Model::userInfoChanged x1",
                              "AwardDataNew::awardChanged x1",
                              "AwardData::awardChanged x1",
                              "Handsup::personalMoleResponse x1",
                              "CommandUserSettings::stageStateChanged x1",
                              "CommandUserSettings::authorizeStateChanged x1",
                              "CommandUserSettings::muteStateChanged x1",
                              "CommandUserSettings::silenceStateChanged x1",
                              "CommandUserSettings::silenceAllStateChanged x1",
                              "StageData::stageNumChanged x1",
                              "CommandEquipmentState::equipmentStateChanged x1",
                              "CommandGroup::groupSwitched x1",
                              "CommandGroup::discussStateChanged x2",
                              "CommandGroup::groupMembersChanged x1",
                              "Organization::classroomConfigReady x1",
                              "Classroom::regionAStateChanged x1",
                              "Classroom::regionBStateChanged x1",
                              "Classroom::screenshareStateChanged x2",
                              "Classroom::abilityChanged x1"};

void tst_RosterClientWiring::connections_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QStringList>("helpers");

    // The classic window sorts through its students' proxy.
    QTest::newRow("classic window") << true << s_shared
                                    << QStringList({"Model::userlistChanged x1",
                                                    "Model::reSortStudents x1"});
    // The controller sorts itself, follows the hands-up switch and the
    // assistants' permission.
    QStringList controller = s_shared;
    controller.insert(controller.indexOf("Model::userInfoChanged x1") + 1,
                      "Model::reSortStudents x1");
    controller.insert(controller.indexOf("Handsup::personalMoleResponse x1") + 1,
                      "AutoHandupStage::moleResponse x1");
    controller.insert(controller.indexOf("CommandUserSettings::silenceAllStateChanged x1") + 1,
                      "CommandUserSettings::assitantPermissionChanged x1");
    QTest::newRow("controller") << false << controller
                                << QStringList({"Model::userlistChanged x1"});
}

// The front itself receives; its helpers are its user-list merge and, in the
// classic window, the students' proxy.
void tst_RosterClientWiring::connections()
{
    QFETCH(bool, classic);
    QFETCH(QStringList, own);
    QFETCH(QStringList, helpers);

    QObject* front = nullptr;
    ClassroomInterface* classroom = nullptr;
    QList<const QObject*> others;
    if (classic) {
        front = m_classic.build();
        classroom = m_classic.classroom();
        others << m_classic.students()->model();
    } else {
        front = m_controller.build();
        classroom = m_controller.classroom();
    }
    auto* merge = front->findChild<RosterTurnMerge*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(merge);
    others << merge;
    QCOMPARE(connectionsOf({front}, classroom), own);
    QCOMPARE(connectionsOf(others, classroom), helpers);
}

// Each front subscribes once, and the subscription ends with it.
void tst_RosterClientWiring::accessLostSubscription()
{
    const int before = ClientSim::registryCount<ZQ::AccessDisconnected>();
    m_classic.build();
    const int withClassic = ClientSim::registryCount<ZQ::AccessDisconnected>();
    m_controller.build();
    const int withBoth = ClientSim::registryCount<ZQ::AccessDisconnected>();
    QCOMPARE(withBoth - withClassic, 1);
    m_controller.destroyControl();
    QCOMPARE(ClientSim::registryCount<ZQ::AccessDisconnected>(), withClassic);
    QVERIFY(withClassic > before);
    m_classic.destroyWindow();
    QCOMPARE(ClientSim::registryCount<ZQ::AccessDisconnected>(), before);
}

QTEST_MAIN(tst_RosterClientWiring)
#include "tst_rosterclientwiring.moc"
