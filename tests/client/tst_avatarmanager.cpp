/*
 * Checks the simulated avatar store and the label that shows its pictures. init() resets the
 * simulation and installs a source that describes each member; AvatarManager then serves pictures
 * from it, while SimWidgets counts requests and generated pictures. The counters are how the tests
 * tell a stored picture from one made again.
 */
#include "avatarlabel.h"
#include "avatarmanager.h"
#include "simreset.h"
#include "simwidgets.h"

#include <QtTest>

// Runs at a device pixel ratio of 2, so the label's sharpness is visible.
class tst_AvatarManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // The source is set through a static call and outlives a test object, so it is emptied at the
    // end.
    void cleanupTestCase() { SimWidgets::setAvatarInfoSource({}); }

    void picturePerMember();
    void membersWithoutPicture();
    void labelShowsRoundAvatarAtScreenRatio();
};

void tst_AvatarManager::init()
{
    SimResetHook::runAll();
    // Member 1 has a picture, member 2 has a name but no picture, and other ids get a default
    // AvatarInfo.
    SimWidgets::setAvatarInfoSource([](quint64 uid) {
        switch (uid) {
        case 1:
            return SimWidgets::AvatarInfo {true, QStringLiteral("Ann Lee"), true};
        case 2:
            return SimWidgets::AvatarInfo {true, QStringLiteral("Bo"), false};
        default:
            return SimWidgets::AvatarInfo {};
        }
    });
}

void tst_AvatarManager::picturePerMember()
{
    AvatarManager* avatars = AvatarManager::instance();
    const QImage first = avatars->getUserAvatar(1).toImage();
    QVERIFY(!first.isNull());
    QCOMPARE(avatars->getUserAvatar(1).toImage(), first);
    // Two requests but one generation: the second was served from the store. Checked before member
    // 3 is asked for, which may add a generation.
    QCOMPARE(SimWidgets::avatarGenerations(), 1);
    QVERIFY(avatars->getUserAvatar(3).toImage() != first);
    // Twice for member 1 and once for member 3.
    QCOMPARE(SimWidgets::avatarRequests(), 3);
    QCOMPARE(SimWidgets::avatarRequests(1), 2);

    // A reset forgets everything, the store object included.
    SimResetHook::runAll();
    QCOMPARE(SimWidgets::avatarRequests(), 0);
    // Fetched through instance() again, because the pointer taken above belongs to the store
    // before the reset.
    QVERIFY(!AvatarManager::instance()->getUserAvatar(1).isNull());
    QCOMPARE(SimWidgets::avatarGenerations(), 1);
}

void tst_AvatarManager::membersWithoutPicture()
{
    QVERIFY(AvatarManager::instance()->getUserAvatar(2).isNull());

    SimWidgets::setAvatar(1, QPixmap());
    QVERIFY(AvatarManager::instance()->getUserAvatar(1).isNull());
    QPixmap own(10, 10);
    own.fill(Qt::yellow);
    SimWidgets::setAvatar(2, own);
    QCOMPARE(AvatarManager::instance()->getUserAvatar(2).toImage(), own.toImage());
}

void tst_AvatarManager::labelShowsRoundAvatarAtScreenRatio()
{
    AvatarLabel label(nullptr);
    QCOMPARE(label.devicePixelRatioF(), 2.0);
    label.updateAvatar(1, QSize(32, 32));

    QCOMPARE(label.uid(), quint64(1));
    QCOMPARE(label.avatarSize(), QSize(32, 32));
    const QPixmap shown = label.pixmap(Qt::ReturnByValue);
    QCOMPARE(shown.size(), QSize(64, 64));
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    // The corner lies about 44 pixels from the centre, outside the circle of radius 32, so it must
    // be transparent.
    QCOMPARE(shown.toImage().pixelColor(0, 0).alpha(), 0);
    QCOMPARE(SimWidgets::avatarRequests(1), 1);
    QCOMPARE(SimWidgets::magicAvatarCalls(), 1);

    label.updateAvatar(2, QSize(32, 32));
    QCOMPARE(label.uid(), quint64(2));
    QVERIFY2(!label.pixmap(Qt::ReturnByValue).isNull(), "a member without picture shows a disc");
}

int main(int argc, char** argv)
{
    // Qt reads the variable while QApplication is constructed, so it has to be set first; hence a
    // main() written by hand.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    tst_AvatarManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_avatarmanager.moc"
