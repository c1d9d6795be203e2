// The long soak: 10,000 random user actions on the real window (NIVOLA_SOAK_ACTIONS and
// NIVOLA_SOAK_SEED change the count and the seed), checked after each one as in tst_soak.
// Prints the time taken and the peak memory, to show that nothing grows without bound.

#include "soakrun.h"
#include "testsupport.h"
#include "ui/appfonts.h"
#include "ui/cardpictures.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// The process's peak resident memory in KiB, as the kernel counts it.
long peakMemoryKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const auto &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class BenchSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void longSoak();
};

void BenchSoak::initTestCase()
{
    useTemporarySettings();
    QCoreApplication::setOrganizationDomain(u"org.nivola.Tarot"_s);
    setupApplicationFonts(*qApp);
}

void BenchSoak::longSoak()
{
    const int actions = fromEnvironment("NIVOLA_SOAK_ACTIONS", 10'000);
    const auto seed = quint32(fromEnvironment("NIVOLA_SOAK_SEED", 7));
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200);

    SoakRun run(window, seed);
    QElapsedTimer clock;
    clock.start();
    long afterWarmUp = 0;
    while (run.steps() < actions) {
        if (!run.step())
            QFAIL(qPrintable(run.failure()));
        if (run.steps() == qMin(1000, actions))
            afterWarmUp = peakMemoryKiB();
        if (run.steps() % 1000 == 0) {
            std::printf("%6d actions, %6.1f s, peak memory %ld KiB\n", run.steps(),
                double(clock.elapsed()) / 1000.0, peakMemoryKiB());
            std::fflush(stdout);
        }
    }
    std::printf("seed %u: %d actions in %.1f s; peak memory %ld KiB (%ld KiB after %d actions); "
                "%lld links handed to the desktop\n",
        seed, actions, double(clock.elapsed()) / 1000.0, peakMemoryKiB(), afterWarmUp,
        qMin(1000, actions), qlonglong(run.handedToDesktop().size()));
}

int main(int argc, char *argv[])
{
    // The long run takes longer than Qt Test's five minutes for one test function.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "7200000");
    QApplication app(argc, argv);
    CardPictures pictures;
    BenchSoak bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_soak.moc"
