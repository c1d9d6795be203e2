// The baseline of the start-up benchmark: a bare Qt window of the program's size with a text
// browser showing a short page, timed like the program (see bench_startup.cpp).

#include "benchsupport.h"

#include <QMainWindow>
#include <QTextBrowser>

int main(int argc, char *argv[])
{
    const qint64 t0 = argc > 1 ? QByteArray(argv[argc - 1]).toLongLong() : BenchClock::wallNs();
    FrameWatchApplication app(argc, argv);
    QMainWindow window;
    window.resize(1600, 1050);
    auto *browser = new QTextBrowser(&window);
    browser->setHtml(QStringLiteral("<h2>A page</h2><p>Some text in a paragraph.</p>"));
    window.setCentralWidget(browser);
    window.show();
    reportStartAndExit(app, t0);
    return app.exec();
}
