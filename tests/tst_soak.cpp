// A short seeded soak: a few hundred random user actions on the real window, each followed by
// the checks of SoakRun. bench_soak runs the long one.

#include "soakrun.h"
#include "testsupport.h"
#include "ui/appfonts.h"
#include "ui/cardpictures.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

class TestSoak : public QObject
{
    Q_OBJECT

    // Owned as main owns it: made after the application object, gone before it.
    CardPictures pictures;

private slots:
    void initTestCase();
    void randomActions_data();
    void randomActions();
};

void TestSoak::initTestCase()
{
    useTemporarySettings();
    QCoreApplication::setOrganizationDomain(u"org.nivola.Tarot"_s);
    setupApplicationFonts(*qApp);
}

void TestSoak::randomActions_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("actions");
    for (const quint32 seed : { 1u, 15u, 2024u })
        QTest::addRow("seed %u", seed) << seed << 120;
}

void TestSoak::randomActions()
{
    QFETCH(quint32, seed);
    QFETCH(int, actions);
    QFile::remove(QSettings(u"org.nivola.Tarot"_s, u"NivolaTarot"_s).fileName());
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200); // the window's first frames

    SoakRun run(window, seed);
    while (run.steps() < actions) {
        if (!run.step())
            QFAIL(qPrintable(run.failure()));
    }
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
