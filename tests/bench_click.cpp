// A real mouse click on a card, as a user makes it, on an X11 display.
//
// Drives the main window at 1600 × 1050 on Qt's xcb platform, where xdotool moves the pointer to
// the fifth card of a Modified Celtic Cross and clicks it through the X server. For each case it
// prints the median over the runs of
//   frame      the time from the press reaching the window to the end of the first paint pass
//              after it,
//   frame CPU  the main thread's processor time in that span,
//   from click the time from starting xdotool's click to that paint pass, the X server's and
//              xdotool's part included.
// Run it on a display server of its own: tests/ondisplay.sh x11 1 build/tests/bench_click
// (--runs N, default 11). Needs Debian's xdotool.

#include "benchsupport.h"
#include "testsupport.h"
#include "ui/appfonts.h"
#include "ui/appidentity.h"
#include "ui/cardpictures.h"
#include "ui/cardview.h"
#include "ui/mainwindow.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Figures
{
    QList<double> frameMs;
    QList<double> frameCpuMs;
    QList<double> fromClickMs;
};

class ClickBench
{
public:
    ClickBench(FrameWatchApplication &app, MainWindow &window, QString xdotool)
        : app(app), window(window), xdotool(std::move(xdotool))
    { }

    // Prepares, points at the fifth card, and clicks it for real `runs` times.
    void measure(const char *name, int runs, const std::function<void()> &prepare);

private:
    CardView *fifthCard() const { return window.views().at(4); }
    void pointAtFifthCard();
    bool clickAndWaitForFrame(Figures &figures);

    FrameWatchApplication &app;
    MainWindow &window;
    QString xdotool;
};

void ClickBench::pointAtFifthCard()
{
    const auto *view = fifthCard();
    // xdotool speaks in the screen's device pixels.
    const auto at = view->mapToGlobal(view->rect().center()) * view->devicePixelRatioF();
    // Not --sync: that waits for ever when the pointer is there already.
    QProcess::execute(
        xdotool, { u"mousemove"_s, QString::number(at.x()), QString::number(at.y()) });
    // The pointer's arrival (enter, hover) is handled before the click.
    runEventsFor(150);
}

bool ClickBench::clickAndWaitForFrame(Figures &figures)
{
    const auto pressesBefore = app.pressArrivals().size();
    QProcess click;
    const auto started = BenchClock::wallNs();
    click.start(xdotool, { u"click"_s, u"1"_s });
    const auto deadline = started + 5000000000LL;
    qsizetype passAfterPress = -1;
    while (BenchClock::wallNs() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (app.pressArrivals().size() <= pressesBefore)
            continue;
        const auto pressed = app.pressArrivals().at(pressesBefore);
        const auto &ends = app.passEnds();
        for (qsizetype i = ends.size() - 1; i >= 0 && ends.at(i) > pressed; --i)
            passAfterPress = i;
        if (passAfterPress >= 0)
            break;
    }
    click.waitForFinished();
    if (passAfterPress < 0)
        return false;
    const auto pressed = app.pressArrivals().at(pressesBefore);
    const auto pressedCpu = app.pressArrivalsCpu().at(pressesBefore);
    const auto frameEnd = app.passEnds().at(passAfterPress);
    figures.frameMs.append((frameEnd - pressed) / 1e6);
    figures.frameCpuMs.append((app.passEndsCpu().at(passAfterPress) - pressedCpu) / 1e6);
    figures.fromClickMs.append((frameEnd - started) / 1e6);
    // The release, the fades and what else the click set going end before the next.
    runEventsFor(settleMs);
    return true;
}

void ClickBench::measure(const char *name, int runs, const std::function<void()> &prepare)
{
    Figures figures;
    for (int i = 0; i < runs; ++i) {
        prepare();
        pointAtFifthCard();
        if (!clickAndWaitForFrame(figures))
            qFatal("the click on the fifth card reached the window but nothing was painted");
    }
    std::printf("%-52s %9.2f %9.2f %10.2f\n", name, BenchClock::median(figures.frameMs),
        BenchClock::median(figures.frameCpuMs), BenchClock::median(figures.fromClickMs));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    FrameWatchApplication app(argc, argv);
    if (QGuiApplication::platformName() != u"xcb"_s) {
        std::fprintf(stderr,
            "bench_click clicks through an X server: tests/ondisplay.sh x11 1 %s\n", argv[0]);
        return 2;
    }
    const auto xdotool = QStandardPaths::findExecutable(u"xdotool"_s);
    if (xdotool.isEmpty()) {
        std::fprintf(stderr, "bench_click needs xdotool (apt install xdotool)\n");
        return 2;
    }
    CardPictures pictures;
    useTemporarySettings();
    setupApplicationIdentity(app);
    setupApplicationFonts(app);
    const int runs = intArgument(QCoreApplication::arguments(), u"--runs"_s, 11);

    MainWindow window;
    window.resize(1600, 1050);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not exposed");
    // Until the deck's pictures, brought shortly after the window is shown, are all kept.
    runEventsFor(1500);
    std::printf("device pixel ratio %.2f, %d runs, medians\n", window.devicePixelRatioF(), runs);
    std::printf("%-52s %9s %9s %10s\n", "click", "frame ms", "frame CPU", "from click");

    auto *celticCross = window.findChild<QPushButton *>(u"celticCrossButton"_s);
    const auto closeEntry = [&window] {
        if (window.isBookShown())
            window.toggleBooks();
    };
    ClickBench bench(app, window, xdotool);
    bench.measure("fifth card -> its entry, right after a deal", runs, [&] {
        closeEntry();
        celticCross->click();
        runEventsFor(settleMs);
    });
    bench.measure("fifth card -> its entry, after a resize", runs, [&] {
        closeEntry();
        celticCross->click();
        runEventsFor(settleMs);
        window.resize(1200, 800);
        runEventsFor(settleMs);
        window.resize(1600, 1050);
        runEventsFor(1300);
    });
    bench.measure("click it again -> the reading", runs, [&] {
        if (!window.isBookShown()) {
            auto *view = window.views().at(4);
            QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
        }
        runEventsFor(settleMs);
    });
    return 0;
}
