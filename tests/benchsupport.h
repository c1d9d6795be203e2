#pragma once

#include <QApplication>
#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// Clocks and memory figures for the benchmarks.
namespace BenchClock {
// Monotonic wall time, shared by every process of the machine.
qint64 wallNs();
// Processor time of the calling thread.
qint64 threadCpuNs();
// Resident and peak resident memory of the process, from /proc/self/status.
qint64 residentKiB();
qint64 peakResidentKiB();
// The part of the resident memory that the program's own data takes, the rest being mapped files
// (the libraries and the program with its compiled-in pictures).
qint64 residentAnonymousKiB();
double median(QList<double> values);
// Writes a step of a start to standard error, in milliseconds after t0, when tracing.
void traceStep(bool tracing, qint64 t0, const char *name, qint64 at = wallNs());
} // namespace BenchClock

// The rest after an action in which the fades, layouts and repaints it set going end.
constexpr int settleMs = 300;
// Runs the event loop for ms milliseconds, as the program's own loop would run meanwhile.
void runEventsFor(int ms);
// Without a platform given, the benchmarks run offscreen on a screen as large as a desktop's
// monitor: on the platform's own small default screen the window would start smaller.
QByteArray defaultBenchPlatform();
// The number after the option `name` among the arguments, or the fallback when it is not given.
int intArgument(const QStringList &args, const QString &name, int fallback);

// An application that notes when each paint pass ends: an update request or expose that
// painted at least one widget, or a paint sent outside of one.
class FrameWatchApplication : public QApplication
{
public:
    FrameWatchApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // End times (BenchClock::wallNs) of the paint passes so far, and the main thread's processor
    // time (BenchClock::threadCpuNs) at each.
    const QList<qint64> &passEnds() const { return ends; }
    const QList<qint64> &passEndsCpu() const { return endsCpu; }
    // When each mouse press reached a window from the window system (BenchClock::wallNs), and
    // the main thread's processor time then.
    const QList<qint64> &pressArrivals() const { return presses; }
    const QList<qint64> &pressArrivalsCpu() const { return pressesCpu; }
    // When tracing, each paint is written to standard error with its class, object name and
    // time in milliseconds after the last traceFrom(), and so is the end of each paint pass.
    void setTracing(bool on) { tracing = on; }
    void traceFrom(qint64 wallNs);

private:
    bool tracing = false;
    qint64 traceStart = 0;
    int depth = 0;
    bool painted = false;
    QList<qint64> ends;
    QList<qint64> endsCpu;
    QList<qint64> presses;
    QList<qint64> pressesCpu;
};

// For the start-up benchmark: once 400 ms passed without a paint, prints the end of the first
// and of the last paint pass in milliseconds after t0 (a BenchClock::wallNs time) and the peak
// resident memory in KiB, then runs beforeExit and exits at once, without tearing down.
void reportStartAndExit(
    FrameWatchApplication &app, qint64 t0, const std::function<void()> &beforeExit = {});
