// How long each interaction takes to reach the screen, and what it costs afterwards.
//
// Drives the real main window at 1600 × 1050 (offscreen unless a platform is given). For each
// interaction it prints the median over the runs of
//   frame      the time from the action to the end of the first paint pass after it,
//   frame CPU  the main thread's processor time in that span, which other programs on a busy
//              machine do not stretch,
//   CPU        the main thread's processor time from the action until 300 ms later, so that
//              deferred layouts, fades and repaints count too,
//   passes     the paint passes in those 300 ms,
// beside the floor: repainting every widget of the unchanged window. Last, the resident memory
// over 1,000 deals. Options: --runs N (default 11), --deals N (default 1000), --only TEXT (only
// the interactions whose name holds TEXT), --start-wait MS (the rest after the window is shown,
// default 500; the first interaction then pays for what the program first shows), --deal-at-start
// (only one deal, right after that rest, before anything else was shown), --trace (each
// widget painted after each action, with its time, on standard error). Run with
// QT_SCALE_FACTOR=2 for a high-density screen.

#include "benchsupport.h"
#include "book/bookpages.h"
#include "deck/deck.h"
#include "testsupport.h"
#include "ui/appfonts.h"
#include "ui/appidentity.h"
#include "ui/cardpictures.h"
#include "ui/cardview.h"
#include "ui/mainwindow.h"
#include "ui/switch.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Figures
{
    QList<double> frameMs;
    QList<double> frameCpuMs;
    QList<double> cpuMs;
    QList<double> passes;
};

class Bench
{
public:
    Bench(FrameWatchApplication &app, int runs, const QString &only)
        : app(app), runs(runs), only(only)
    { }

    void run(int deals, int startWaitMs, bool dealAtStart);

private:
    void sample(Figures &figures, const std::function<void()> &action);
    void report(const char *name, const Figures &figures);
    // Over `times` runs, or the bench's number when 0.
    void measure(const char *name, const std::function<void()> &prepare,
        const std::function<void()> &action, int times = 0);
    QPushButton *button(const char *name) const
    {
        return window->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    void link(const QString &href) { emit browser->anchorClicked(QUrl(href)); }
    void toIndex();
    void waitForPicturesBrought();

    FrameWatchApplication &app;
    int runs;
    QString only;
    MainWindow *window = nullptr;
    QTextBrowser *browser = nullptr;
};

void Bench::sample(Figures &figures, const std::function<void()> &action)
{
    const auto passesBefore = app.passEnds().size();
    const auto wall0 = BenchClock::wallNs();
    const auto cpu0 = BenchClock::threadCpuNs();
    app.traceFrom(wall0);
    action();
    const auto actionEnd = BenchClock::wallNs();
    const auto actionEndCpu = BenchClock::threadCpuNs();
    // Until 300 ms after the action, and on until its first paint pass if that is later.
    const auto &passes = app.passEnds();
    for (;;) {
        const auto elapsedMs = (BenchClock::wallNs() - wall0) / 1000000;
        const bool painted = passes.size() > passesBefore;
        if (elapsedMs >= settleMs && (painted || elapsedMs >= 5 * settleMs))
            break;
        runEventsFor(int(std::max<qint64>(settleMs - elapsedMs, 5)));
    }
    const auto cpu = BenchClock::threadCpuNs() - cpu0;
    const auto &ends = app.passEnds();
    const bool painted = ends.size() > passesBefore;
    const auto frameEnd = painted ? ends.at(passesBefore) : actionEnd;
    const auto frameCpu = painted ? app.passEndsCpu().at(passesBefore) : actionEndCpu;
    figures.frameMs.append((frameEnd - wall0) / 1e6);
    figures.frameCpuMs.append((frameCpu - cpu0) / 1e6);
    figures.cpuMs.append(cpu / 1e6);
    figures.passes.append(double(ends.size() - passesBefore));
}

void Bench::report(const char *name, const Figures &figures)
{
    std::printf("%-44s %9.2f %9.2f %9.2f %7.1f\n", name, BenchClock::median(figures.frameMs),
        BenchClock::median(figures.frameCpuMs), BenchClock::median(figures.cpuMs),
        BenchClock::median(figures.passes));
    std::fflush(stdout);
}

void Bench::measure(const char *name, const std::function<void()> &prepare,
    const std::function<void()> &action, int times)
{
    if (!only.isEmpty() && !QString::fromLatin1(name).contains(only))
        return;
    Figures figures;
    for (int i = 0; i < (times > 0 ? times : runs); ++i) {
        if (prepare) {
            prepare();
            runEventsFor(settleMs);
        }
        sample(figures, action);
    }
    report(name, figures);
}

// Until the deck's pictures have all been brought at the felt's card size.
void Bench::waitForPicturesBrought()
{
    const auto *pictures = CardPictures::instance();
    while (pictures && pictures->isBringing())
        runEventsFor(50);
}

// From any state to the index, as the Book button would lead there when it can be pressed.
void Bench::toIndex()
{
    if (window->isBookShown())
        window->toggleBooks();
    window->toggleBooks();
}

void Bench::run(int deals, int startWaitMs, bool dealAtStart)
{
    MainWindow mainWindow;
    window = &mainWindow;
    browser = window->findChild<QTextBrowser *>(u"detailBrowser"_s);
    window->resize(1600, 1050);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("the window was not exposed");
    runEventsFor(startWaitMs);
    std::printf("device pixel ratio %.2f, %d runs, medians; resident memory after start %.1f MiB\n",
        window->devicePixelRatioF(), runs, BenchClock::residentKiB() / 1024.0);
    std::printf(
        "%-44s %9s %9s %9s %7s\n", "interaction", "frame ms", "frame CPU", "CPU ms", "passes");

    if (dealAtStart) {
        measure(
            "deal Modified Celtic Cross, right after the start", {},
            [this] { button("celticCrossButton")->click(); }, 1);
        return;
    }

    // Qt paints the opaque felt with what lies on it in a pass of its own, then again under the
    // window's other widgets: the felt's part counts twice here. An update() of the window alone
    // would leave the felt out.
    measure("repaint the unchanged window (floor)", {}, [this] {
        const auto widgets = window->findChildren<QWidget *>();
        for (auto *widget : widgets)
            widget->update();
        window->update();
    });
    // The first deal, once the window has settled: it finds fonts, glyphs and views new.
    measure(
        "deal Modified Celtic Cross, the first",
        [this] {
            waitForPicturesBrought();
            runEventsFor(settleMs);
        },
        [this] { button("celticCrossButton")->click(); }, 1);
    measure(
        "deal Modified Celtic Cross (10)", {}, [this] { button("celticCrossButton")->click(); });
    measure("deal Timeline (3)", {}, [this] { button("timelineButton")->click(); });
    measure("deal Yes/No (1)", {}, [this] { button("yesNoButton")->click(); });

    // A drag to and fro between two sizes, and one through sizes not seen before.
    button("celticCrossButton")->click();
    window->resize(1100, 820);
    runEventsFor(settleMs);
    bool wide = false;
    measure("drag step, 10 cards (1100x820 <-> 1130x845)", {}, [this, &wide] {
        wide = !wide;
        window->resize(wide ? QSize(1130, 845) : QSize(1100, 820));
    });
    int step = 0;
    measure("drag step, 10 cards, new sizes", {}, [this, &step] {
        ++step;
        window->resize(1100 + 3 * step, 820 + 2 * step);
    });
    window->resize(1600, 1050);
    runEventsFor(settleMs);

    CardView *view = window->views().at(0);
    const auto clickCard = [&view] {
        QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    };
    measure(
        "click a card -> its entry",
        [&] {
            if (window->isBookShown())
                clickCard();
        },
        clickCard);
    measure(
        "click it again -> the reading",
        [&] {
            if (!window->isBookShown())
                clickCard();
        },
        clickCard);

    const auto toReading = [this] {
        if (window->isBookShown())
            button("bookButton")->click();
    };
    // Once only: its thumbnails are kept from then on.
    measure(
        "Book -> the index, the first time", toReading, [this] { button("bookButton")->click(); },
        1);
    measure(
        "Book -> the index",
        [this] {
            if (window->isBookShown())
                button("bookButton")->click();
        },
        [this] { button("bookButton")->click(); });
    measure(
        "Book again -> the reading",
        [this] {
            if (!window->isBookShown())
                button("bookButton")->click();
        },
        [this] { button("bookButton")->click(); });

    const auto prepareIndex = [this] {
        toIndex();
    };
    measure(
        "chapter link (major-arcana.html)", prepareIndex, [this] { link(u"major-arcana.html"_s); });
    measure(
        "card link, first card (the-fool.htm)", prepareIndex, [this] { link(u"the-fool.htm"_s); });
    measure("card link, last major (the-world.htm)", prepareIndex,
        [this] { link(u"the-world.htm"_s); });
    measure("card link, last card (king-of-pentacles.htm)", prepareIndex,
        [this] { link(u"king-of-pentacles.htm"_s); });
    // The rows above open the same card again and again; a card whose entry was not opened since
    // the last deal has its picture decoded on the spot.
    int unseen = 0;
    measure(
        "card link, a card not opened since the deal",
        [this] {
            if (window->isBookShown())
                window->toggleBooks();
            button("yesNoButton")->click();
            toIndex();
        },
        [this, &unseen] {
            const auto &cards = Deck::instance().cards;
            const auto card = cards.at((7 + 11 * unseen++) % cards.size());
            link(QFileInfo(bookPageFor(card)).fileName());
        });
    // The same, after the pointer rested on the link a moment, as it does before a click.
    int hovered = 0;
    const auto hoveredPage = [&hovered] {
        const auto &cards = Deck::instance().cards;
        return QFileInfo(bookPageFor(cards.at((5 + 13 * hovered) % cards.size()))).fileName();
    };
    measure(
        "card link, not opened since the deal, pointed at first",
        [this, &hoveredPage] {
            if (window->isBookShown())
                window->toggleBooks();
            button("yesNoButton")->click();
            toIndex();
            emit browser->highlighted(QUrl(hoveredPage()));
        },
        [this, &hovered, &hoveredPage] {
            link(hoveredPage());
            ++hovered;
        });
    if (window->isBookShown())
        window->toggleBooks();
    runEventsFor(settleMs);

    // The deals above show many cards for the first time at this size; dealt on, every card has
    // been seen, and every picture has been brought.
    for (int i = 0; i < 40; ++i) {
        button("celticCrossButton")->click();
        runEventsFor(20);
    }
    waitForPicturesBrought();
    measure("deal Modified Celtic Cross, every card seen", {},
        [this] { button("celticCrossButton")->click(); });
    measure("deal Timeline, every card seen", {}, [this] { button("timelineButton")->click(); });
    measure("deal Yes/No, every card seen", {}, [this] { button("yesNoButton")->click(); });
    // The same with cards falling reversed, as many readers deal.
    window->findChild<Switch *>(u"reversalSwitch"_s)->click();
    for (int i = 0; i < 40; ++i) {
        button("celticCrossButton")->click();
        runEventsFor(20);
    }
    measure("deal Modified Celtic Cross, reversed too", {},
        [this] { button("celticCrossButton")->click(); });
    // After the window took a size it had not had before: the cards' pictures are not yet kept
    // at that size. Smaller at each step, as the cards stop growing from about 1510 x 1005 on.
    int smaller = 0;
    const auto shrink = [this, &smaller] {
        ++smaller;
        window->resize(1490 - 7 * smaller, 995 - 5 * smaller);
    };
    measure("deal Modified Celtic Cross, after a resize", shrink,
        [this] { button("celticCrossButton")->click(); });
    // As when the window is maximised and a spread dealt soon after.
    measure(
        "deal Modified Celtic Cross, 700 ms after a resize",
        [this, &shrink] {
            shrink();
            runEventsFor(700 - settleMs);
        },
        [this] { button("celticCrossButton")->click(); });
    int newSize = 0;
    // The same once the window has kept its new size a moment: the pictures are brought at it.
    measure(
        "deal Modified Celtic Cross, once a new size was kept",
        [this, &newSize] {
            ++newSize;
            window->resize(1500 + 7 * newSize, 1000 + 5 * newSize);
            runEventsFor(1300);
            waitForPicturesBrought();
        },
        [this] { button("celticCrossButton")->click(); });
    // The first step of a resize after a deal of pictures brought ahead, as when the window is
    // maximised: the cards' full-size pictures were not kept. Smaller than every size above, so
    // that no picture is kept at it.
    measure(
        "first resize step after a deal",
        [this, &newSize] {
            ++newSize;
            window->resize(1500 + 7 * newSize, 1000 + 5 * newSize);
            runEventsFor(1300);
            waitForPicturesBrought();
            button("celticCrossButton")->click();
        },
        [this, &newSize] { window->resize(1000 + 3 * newSize, 760 + 2 * newSize); });
    window->resize(1600, 1050);

    // Memory: the three spreads in turn, cards falling reversed too, the events of each deal
    // handled before the next.
    const char *const spreads[] = { "yesNoButton", "timelineButton", "celticCrossButton" };
    if (!window->dealsReversed())
        window->findChild<Switch *>(u"reversalSwitch"_s)->click();
    std::printf("\nresident memory (MiB) after deals:");
    for (int i = 0; i <= deals; ++i) {
        if (i % (deals / 4 > 0 ? deals / 4 : 1) == 0) {
            runEventsFor(settleMs);
            std::printf(" %d: %.1f", i, BenchClock::residentKiB() / 1024.0);
            std::fflush(stdout);
        }
        if (i == deals)
            break;
        button(spreads[i % 3])->click();
        QCoreApplication::processEvents();
        if (i % 10 == 9)
            runEventsFor(60);
    }
    runEventsFor(2500);
    std::printf(" after a pause: %.1f", BenchClock::residentKiB() / 1024.0);
    std::printf(
        "\npeak resident memory (MiB): %.1f; now %.1f, of which the program's own data %.1f\n",
        BenchClock::peakResidentKiB() / 1024.0, BenchClock::residentKiB() / 1024.0,
        BenchClock::residentAnonymousKiB() / 1024.0);
    window = nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", defaultBenchPlatform());
    FrameWatchApplication app(argc, argv);
    CardPictures pictures;
    app.setTracing(QCoreApplication::arguments().contains(u"--trace"_s));
    useTemporarySettings();
    setupApplicationIdentity(app);
    setupApplicationFonts(app);
    const auto args = QCoreApplication::arguments();
    const auto onlyAt = args.indexOf(u"--only"_s);
    Bench bench(app, intArgument(args, u"--runs"_s, 11),
        onlyAt >= 0 && onlyAt + 1 < args.size() ? args.at(onlyAt + 1) : QString());
    bench.run(intArgument(args, u"--deals"_s, 1000), intArgument(args, u"--start-wait"_s, 500),
        args.contains(u"--deal-at-start"_s));
    return 0;
}
