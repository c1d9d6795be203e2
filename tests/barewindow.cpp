// The baseline of the start-up benchmark: a bare Qt window of the program's size with a text
// browser showing a short page, timed like the program (see bench_startup.cpp); --trace before
// the start time writes its steps and paints to standard error.

#include "benchsupport.h"

#include <QMainWindow>
#include <QTextBrowser>

int main(int argc, char *argv[])
{
    const qint64 t0 = argc > 1 ? QByteArray(argv[argc - 1]).toLongLong() : BenchClock::wallNs();
    const auto mainReached = BenchClock::wallNs();
    FrameWatchApplication app(argc, argv);
    const bool tracing = app.arguments().contains(QStringLiteral("--trace"));
    app.setTracing(tracing);
    BenchClock::traceStep(tracing, t0, "main reached", mainReached);
    BenchClock::traceStep(tracing, t0, "application made");
    QMainWindow window;
    window.resize(1600, 1050);
    auto *browser = new QTextBrowser(&window);
    browser->setHtml(QStringLiteral("<h2>A page</h2><p>Some text in a paragraph.</p>"));
    window.setCentralWidget(browser);
    BenchClock::traceStep(tracing, t0, "window made");
    window.show();
    BenchClock::traceStep(tracing, t0, "window shown");
    app.traceFrom(t0);
    reportStartAndExit(app, t0);
    return app.exec();
}
