// Start-up of the program beside a bare Qt window with a text browser, in one run.
//
// Starts both, one after the other, --runs times (default 11) and prints the medians of the
// time from starting the process to its first painted frame and to its settled frame (the last
// paint pass before 400 ms without one), and of the peak resident memory, then the ratios of the
// medians and the median of each run's own ratio. Each child builds its
// window exactly as its main function would, then reports and exits at once. One child alone:
// bench_startup --child [--trace] T0, with T0 a BenchClock::wallNs time (CLOCK_MONOTONIC).

#include "benchsupport.h"
#include "deck/deck.h"
#include "ui/appfonts.h"
#include "ui/appidentity.h"
#include "ui/cardpictures.h"
#include "ui/fontconfigahead.h"
#include "ui/mainwindow.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Start
{
    QList<double> firstMs;
    QList<double> settledMs;
    QList<double> peakMiB;
};

bool runChild(const QString &program, const QStringList &args, Start &start)
{
    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(u"QT_QPA_PLATFORM"_s))
        environment.insert(u"QT_QPA_PLATFORM"_s, QString::fromUtf8(defaultBenchPlatform()));
    child.setProcessEnvironment(environment);
    child.setStandardErrorFile(QProcess::nullDevice());
    const auto t0 = BenchClock::wallNs();
    child.start(program, args + QStringList { QString::number(t0) });
    if (!child.waitForFinished(20000))
        return false;
    const auto fields = QString::fromLatin1(child.readAllStandardOutput()).split(u' ');
    if (fields.size() < 3)
        return false;
    start.firstMs.append(fields.at(0).toDouble());
    start.settledMs.append(fields.at(1).toDouble());
    start.peakMiB.append(fields.at(2).toDouble() / 1024.0);
    return true;
}

void report(const char *name, const Start &start)
{
    std::printf("%-30s %10.1f %10.1f %10.1f\n", name, BenchClock::median(start.firstMs),
        BenchClock::median(start.settledMs), BenchClock::median(start.peakMiB));
}

int drive(int runs)
{
    const auto dir = QCoreApplication::applicationDirPath();
    const auto self = QCoreApplication::applicationFilePath();
    const auto bare = dir + u"/bench-bare-window"_s;
    Start program;
    Start baseline;
    for (int i = 0; i < runs; ++i) {
        // Alternate the order so that neither always starts with warm caches.
        const bool programFirst = i % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            const bool isProgram = (k == 0) == programFirst;
            const bool ok = isProgram ? runChild(self, { u"--child"_s }, program)
                                      : runChild(bare, {}, baseline);
            if (!ok) {
                std::fprintf(stderr, "a child failed\n");
                return 1;
            }
        }
    }
    std::printf("%d runs each, medians\n", runs);
    std::printf("%-30s %10s %10s %10s\n", "", "first ms", "settled ms", "peak MiB");
    report("bare window with text browser", baseline);
    report("Nivola Tarot", program);
    std::printf("%-30s %10.2f %10.2f %10.2f\n", "ratio",
        BenchClock::median(program.firstMs) / BenchClock::median(baseline.firstMs),
        BenchClock::median(program.settledMs) / BenchClock::median(baseline.settledMs),
        BenchClock::median(program.peakMiB) / BenchClock::median(baseline.peakMiB));
    // Each run's two children start within a moment of each other: their ratio is spared the
    // drift of a shared machine between runs.
    const auto pairRatios = [](const QList<double> &ours, const QList<double> &bare) {
        QList<double> ratios;
        for (qsizetype i = 0; i < ours.size() && i < bare.size(); ++i)
            ratios.append(ours.at(i) / bare.at(i));
        return BenchClock::median(ratios);
    };
    std::printf("%-30s %10.2f %10.2f %10.2f\n", "median ratio within a run",
        pairRatios(program.firstMs, baseline.firstMs),
        pairRatios(program.settledMs, baseline.settledMs),
        pairRatios(program.peakMiB, baseline.peakMiB));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QStringList args = [argc, argv] {
        QStringList list;
        for (int i = 0; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    if (args.size() >= 3 && args.at(1) == u"--child"_s) {
        const auto t0 = args.last().toLongLong();
        const auto mainReached = BenchClock::wallNs();
        FontConfigAhead fontConfig;
        FrameWatchApplication app(argc, argv);
        CardPictures pictures;
        pictures.fetch(Deck::wheelOfFortunePicture());
        const bool tracing = args.contains(u"--trace"_s);
        app.setTracing(tracing);
        BenchClock::traceStep(tracing, t0, "main reached", mainReached);
        BenchClock::traceStep(tracing, t0, "application made");
        // Not the shared temporary settings: the child ends without removing them.
        QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        setupApplicationIdentity(app);
        BenchClock::traceStep(tracing, t0, "identity set");
        fontConfig.wait();
        setupApplicationFonts(app);
        BenchClock::traceStep(tracing, t0, "fonts added");
        MainWindow window;
        BenchClock::traceStep(tracing, t0, "window made");
        window.show();
        BenchClock::traceStep(tracing, t0, "window shown");
        app.traceFrom(t0);
        reportStartAndExit(app, t0, [&settings] { settings.remove(); });
        return app.exec();
    }
    QCoreApplication app(argc, argv);
    const auto at = args.indexOf(u"--runs"_s);
    return drive(at >= 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : 11);
}
