#include "teachernamefit.h"

#include <QFontMetrics>
#include <QtTest>

// How the teacher's name and its caption share the bar's room, and what a
// name needs of it.
class tst_TeacherNameFit : public QObject
{
    Q_OBJECT
private slots:
    void fit_data();
    void fit();
    void widths_data();
    void widths();
    void text_data();
    void text();

private:
    static QFontMetrics metrics()
    {
        QFont font;
        font.setPixelSize(14);
        return QFontMetrics(font);
    }
};

void tst_TeacherNameFit::fit_data()
{
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("enough");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("shared");
    QTest::addColumn<bool>("caption");
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<bool>("elided");

    // The caption is 40 pixels wide in every row.
    QTest::newRow("fits whole beside the caption")
        << 50 << 30 << 12 << 100 << true << 60 << false << false;
    QTest::newRow("fits to the pixel") << 60 << 30 << 12 << 100 << true << 60 << false << false;
    QTest::newRow("one pixel short: cut, the caption stays")
        << 61 << 30 << 12 << 100 << true << 60 << true << true;
    QTest::newRow("the caption stays while the name keeps enough")
        << 200 << 30 << 12 << 70 << true << 30 << true << true;
    QTest::newRow("one pixel below enough: the caption gives way")
        << 200 << 30 << 12 << 69 << false << 69 << true << true;
    QTest::newRow("without the caption the whole name fits: the tip still tells it")
        << 60 << 30 << 12 << 65 << false << 65 << false << true;
    QTest::newRow("a short name needs only itself")
        << 20 << 20 << 12 << 60 << true << 20 << false << false;
    QTest::newRow("a one-letter name needs its letter and the ellipsis to keep the caption")
        << 10 << 10 << 14 << 53 << false << 53 << false << true;
    QTest::newRow("a one-letter name with room for both")
        << 10 << 10 << 14 << 54 << true << 14 << false << false;
    QTest::newRow("no name: the caption stays while it fits")
        << 0 << 0 << 0 << 40 << true << 0 << false << false;
    QTest::newRow("no name and no room for the caption")
        << 0 << 0 << 0 << 39 << false << 39 << false << true;
    QTest::newRow("a bar narrower than its parts leaves nothing")
        << 50 << 30 << 12 << -5 << false << -5 << true << true;
}

void tst_TeacherNameFit::fit()
{
    QFETCH(int, whole);
    QFETCH(int, enough);
    QFETCH(int, least);
    QFETCH(int, shared);
    QFETCH(bool, caption);
    QFETCH(int, room);
    QFETCH(bool, cut);
    QFETCH(bool, elided);
    TeacherNameFit::Widths name;
    name.whole = whole;
    name.enough = enough;
    name.least = least;
    const TeacherNameFit fit = TeacherNameFit::of(name, shared, 40);
    QCOMPARE(fit.caption, caption);
    QCOMPARE(fit.room, room);
    QCOMPARE(fit.cut, cut);
    QCOMPARE(fit.elided, elided);
}

void tst_TeacherNameFit::widths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstThree");

    QTest::newRow("a plain name") << QStringLiteral("Annabel Lee") << QStringLiteral("A")
                                  << QStringLiteral("Ann");
    QTest::newRow("a letter with a combining accent is one character")
        << QStringLiteral("e\u0301lisabeth") << QStringLiteral("e\u0301")
        << QStringLiteral("e\u0301li");
    QTest::newRow("a character beyond the basic plane is one character")
        << QStringLiteral("\U00020000\U00020001\U00020002\U00020003\U00020004")
        << QStringLiteral("\U00020000") << QStringLiteral("\U00020000\U00020001\U00020002");
    QTest::newRow("a two-letter name: enough is the whole name")
        << QStringLiteral("Al") << QStringLiteral("A") << QStringLiteral("Al");
    QTest::newRow("no name needs nothing") << QString() << QString() << QString();
}

void tst_TeacherNameFit::widths()
{
    QFETCH(QString, name);
    QFETCH(QString, first);
    QFETCH(QString, firstThree);
    const QFontMetrics metrics = tst_TeacherNameFit::metrics();
    const QString ellipsis(QChar(0x2026));
    const TeacherNameFit::Widths widths = TeacherNameFit::Widths::of(name, metrics);
    QCOMPARE(widths.whole, metrics.horizontalAdvance(name));
    QCOMPARE(widths.enough, qMin(widths.whole, metrics.horizontalAdvance(firstThree + ellipsis)));
    QCOMPARE(widths.least, name.isEmpty() ? 0 : metrics.horizontalAdvance(first + ellipsis) + 1);
}

void tst_TeacherNameFit::text_data()
{
    QTest::addColumn<bool>("cut");
    QTest::addColumn<bool>("ellipsis");
    QTest::newRow("a name that fits shows whole") << false << false;
    QTest::newRow("a cut name ends in an ellipsis") << true << true;
}

void tst_TeacherNameFit::text()
{
    QFETCH(bool, cut);
    QFETCH(bool, ellipsis);
    const QString name = QStringLiteral("Annabel Lee");
    const QFontMetrics metrics = tst_TeacherNameFit::metrics();
    TeacherNameFit fit;
    fit.cut = cut;
    fit.room = metrics.horizontalAdvance(name) / 2;
    const QString shown = fit.text(name, metrics);
    QCOMPARE(shown.endsWith(QChar(0x2026)), ellipsis);
    QCOMPARE(shown == name, !cut);
    if (cut)
        QVERIFY(metrics.horizontalAdvance(shown) <= fit.room);
}

QTEST_MAIN(tst_TeacherNameFit)
#include "tst_teachernamefit.moc"
