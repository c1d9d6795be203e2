/*
 * Gives the benchmarks their clocks, memory figures and frame times. The memory readers all go
 * through one parser of /proc/self/status, and the clocks through one conversion to nanoseconds.
 * FrameWatchApplication sees each event the application delivers in notify(), where it records
 * paint passes and, when tracing, prints slow work. reportStartAndExit() polls those records until
 * painting has paused, so it needs the event loop running.
 */
#include "benchsupport.h"

#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace BenchClock {

namespace {

qint64 clockNs(clockid_t clock)
{
    timespec ts {};
    clock_gettime(clock, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Returns -1 when the file can't be opened or has no such field. With "VmHWM", a line "VmHWM:
// 51200 kB" gives 51200.
qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Multiline matching lets ^ match at the start of each line; without it only the first line of
    // the file could match.
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB").arg(QLatin1String(field)),
        QRegularExpression::MultilineOption);
    const auto match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

} // namespace

qint64 wallNs()
{
    return clockNs(CLOCK_MONOTONIC);
}

qint64 threadCpuNs()
{
    return clockNs(CLOCK_THREAD_CPUTIME_ID);
}

qint64 residentKiB()
{
    return statusKiB("VmRSS");
}

qint64 peakResidentKiB()
{
    return statusKiB("VmHWM");
}

qint64 residentAnonymousKiB()
{
    return statusKiB("RssAnon");
}

// Takes the list by value because it sorts it. An even count averages the middle two: 4, 1, 3, 2
// gives 2.5. An empty list gives 0.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

void traceStep(bool tracing, qint64 t0, const char *name, qint64 at)
{
    // The main thread's processor time beside it tells working from waiting.
    if (tracing)
        std::fprintf(stderr, "  %8.2f ms  %s (main thread CPU %.2f ms)\n", (at - t0) / 1e6, name,
            threadCpuNs() / 1e6);
}

} // namespace BenchClock

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int intArgument(const QStringList &args, const QString &name, int fallback)
{
    const auto at = args.indexOf(name);
    // The fallback covers only a missing option or value; text that is not a number becomes 0.
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : fallback;
}

FrameWatchApplication::FrameWatchApplication(int &argc, char **argv)
    : QApplication(argc, argv), traceStart(BenchClock::wallNs())
{ }

void FrameWatchApplication::traceFrom(qint64 wallNs)
{
    traceStart = wallNs;
    if (tracing)
        std::fprintf(stderr, "action\n");
}

bool FrameWatchApplication::notify(QObject *receiver, QEvent *event)
{
    const auto type = event->type();
    // Only the press sent to the window itself counts, as the same press is sent on to widgets and
    // would be noted again. It is noted before delivery, so handling time falls after it.
    if (type == QEvent::MouseButtonPress && receiver->isWindowType()) {
        presses.append(BenchClock::wallNs());
        pressesCpu.append(BenchClock::threadCpuNs());
    }
    const bool pass
        = type == QEvent::UpdateRequest || type == QEvent::Expose || type == QEvent::Paint;
    // Inside a pass, other events go straight through, so their time is not listed apart from the
    // pass.
    if (!pass && !(tracing && depth == 0))
        return QApplication::notify(receiver, event);
    if (!pass) {
        // Other work of the event loop that takes long enough to delay a frame. Named before
        // the event: a deferred delete takes the receiver with it.
        const QByteArray name = receiver->metaObject()->className() + QByteArray(" ")
            + receiver->objectName().toUtf8();
        const auto start = BenchClock::wallNs();
        const bool result = QApplication::notify(receiver, event);
        const auto ms = (BenchClock::wallNs() - start) / 1e6;
        if (ms >= 0.2) {
            std::fprintf(stderr, "  %8.2f ms  %6.3f ms  event %d to %s\n",
                (start - traceStart) / 1e6, ms, int(type), name.constData());
        }
        return result;
    }
    if (type == QEvent::Paint)
        painted = true;
    const auto start = BenchClock::wallNs();
    ++depth;
    const bool result = QApplication::notify(receiver, event);
    // The paint's own time: the widgets under it are painted after it returns.
    if (tracing && type == QEvent::Paint) {
        std::fprintf(stderr, "  %8.2f ms  %6.3f ms  %s %s\n", (start - traceStart) / 1e6,
            (BenchClock::wallNs() - start) / 1e6, receiver->metaObject()->className(),
            qPrintable(receiver->objectName()));
    }
    // Passes nest: an update request raises depth to 1, a paint within it to 2, and only the
    // return to 0 records one end. A request that painted nothing leaves no entry. Both lists grow
    // together, so equal indexes belong to the same pass.
    if (--depth == 0 && painted) {
        painted = false;
        ends.append(BenchClock::wallNs());
        endsCpu.append(BenchClock::threadCpuNs());
        if (tracing)
            std::fprintf(stderr, "  %8.2f ms  pass ends\n", (ends.last() - traceStart) / 1e6);
    }
    return result;
}

// Reports the first and the settled frame, in milliseconds after t0, once 400 ms passed
// without a paint; exits without tearing down, as the figures are taken, once beforeExit has
// removed what the start left behind.
void reportStartAndExit(
    FrameWatchApplication &app, qint64 t0, const std::function<void()> &beforeExit)
{
    auto *poll = new QTimer(&app);
    // beforeExit is captured by copy, since the timer fires after this function has returned and
    // its reference parameter may be gone.
    QObject::connect(poll, &QTimer::timeout, [&app, t0, beforeExit] {
        const auto &ends = app.passEnds();
        const auto now = BenchClock::wallNs();
        // Times are in nanoseconds, so this is 400 ms. The wait doesn't enter the printed times,
        // which come from the recorded ends.
        if (ends.isEmpty() || now - ends.last() < 400000000)
            return;
        std::printf("%.2f %.2f %lld", (ends.first() - t0) / 1e6, (ends.last() - t0) / 1e6,
            (long long)BenchClock::peakResidentKiB());
        // _exit() skips the flushing of stdio buffers, so without this the figures could be lost
        // when output goes to a pipe.
        std::fflush(stdout);
        if (beforeExit)
            beforeExit();
        _exit(0);
    });
    poll->start(10);
}

QByteArray defaultBenchPlatform()
{
    return QByteArray("offscreen:configfile=") + NIVOLA_SOURCE_DIR + "/tests/onescreen.json";
}
