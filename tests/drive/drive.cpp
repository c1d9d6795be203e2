// Loaded into an installed copy of the program with LD_PRELOAD, to use it as a user would on a
// real display: once the window is on screen, it deals a Timeline with the button, checks that
// three cards lie on the table and that the reading names their positions, and presses Quit.
// It says what it saw on standard error; the program's exit status tells the rest (0 after Quit,
// 2 when something was not as it should be, 3 when the window never came).

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

QWidget *mainWindow()
{
    for (auto *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("MainWindow"))
            return widget;
    }
    return nullptr;
}

void fail(const char *what)
{
    std::fprintf(stderr, "nivola-drive: %s\n", what);
    QCoreApplication::exit(2);
}

void check(QWidget *window)
{
    int cards = 0;
    for (const auto *widget : window->findChildren<QWidget *>()) {
        if (widget->inherits("CardView") && widget->isVisible())
            ++cards;
    }
    const auto *panel = window->findChild<QTextBrowser *>(QStringLiteral("detailBrowser"));
    const auto reading = panel ? panel->toPlainText() : QString();
    if (cards != 3)
        return fail("the Timeline did not lay three cards on the table");
    for (const auto *position : { "Past", "Present", "Future" }) {
        if (!reading.contains(QLatin1String(position)))
            return fail("the reading does not name the Timeline's positions");
    }
    if (window->grab().isNull())
        return fail("the window could not be drawn");
    std::fprintf(stderr, "nivola-drive: dealt a Timeline at device pixel ratio %g\n",
        window->devicePixelRatioF());
    auto *quit = window->findChild<QAbstractButton *>(QStringLiteral("quitButton"));
    if (!quit)
        return fail("no Quit button");
    quit->click();
}

void drive()
{
    auto *poll = new QTimer(qApp);
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, clock] {
        auto *window = mainWindow();
        const bool shown = window && window->windowHandle() && window->windowHandle()->isExposed();
        if (!shown) {
            if (clock->elapsed() > 30000) {
                std::fprintf(stderr, "nivola-drive: the window never came on screen\n");
                QCoreApplication::exit(3);
            }
            return;
        }
        poll->stop();
        delete clock;
        auto *deal = window->findChild<QAbstractButton *>(QStringLiteral("timelineButton"));
        if (!deal)
            return fail("no Timeline button");
        // A deal lays its cards and writes its reading before the click returns.
        deal->click();
        check(window);
    });
    poll->start(100);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(drive)
