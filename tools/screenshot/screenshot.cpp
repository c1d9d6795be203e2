// Starts the main window as the program does, deals a spread and saves the window as a PNG.

#include "ui/appfonts.h"
#include "ui/appidentity.h"
#include "ui/mainwindow.h"
#include "ui/switch.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QPixmap>
#include <QRegularExpression>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// The window lays itself out from timers after show and after a deal; let them all run.
void runEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QSize parseSize(const QString &text)
{
    static const QRegularExpression pattern(u"^(\\d{2,5})x(\\d{2,5})$"_s);
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    return { match.captured(1).toInt(), match.captured(2).toInt() };
}

int fail(const QString &message)
{
    std::fprintf(stderr, "nivola-screenshot: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    setupApplicationIdentity(app);
    setupApplicationFonts(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Saves a picture of the main window with a spread dealt."_s);
    parser.addHelpOption();
    const QCommandLineOption spreadOption(
        u"spread"_s, u"Cards to deal: 1, 3 or 10."_s, u"N"_s, u"10"_s);
    const QCommandLineOption outOption(u"out"_s, u"PNG file to write."_s, u"FILE"_s);
    const QCommandLineOption sizeOption(u"size"_s, u"Window size."_s, u"WxH"_s, u"1600x1050"_s);
    const QCommandLineOption reversedOption(u"reversed"_s, u"Turn the Reversal switch on."_s);
    parser.addOptions({ spreadOption, outOption, sizeOption, reversedOption });
    parser.process(app);

    const int spread = parser.value(spreadOption).toInt();
    if (spread != 1 && spread != 3 && spread != 10)
        return fail(u"--spread must be 1, 3 or 10"_s);
    const auto out = parser.value(outOption);
    if (out.isEmpty())
        return fail(u"--out FILE is required"_s);
    const auto size = parseSize(parser.value(sizeOption));
    if (size.isEmpty())
        return fail(u"--size must look like 1600x1050"_s);

    // The window reads and writes its switches in the settings store: give it a throwaway one
    // so the user's own choices neither show up in the picture nor get changed.
    const QTemporaryDir settingsDir;
    if (!settingsDir.isValid())
        return fail(u"cannot make a temporary folder for the settings"_s);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());

    MainWindow window;
    window.resize(size);
    window.show();
    runEventLoopFor(400);

    if (parser.isSet(reversedOption)) {
        auto *reversal = window.findChild<Switch *>(u"reversalSwitch"_s);
        if (!reversal)
            return fail(u"the window has no Reversal switch"_s);
        reversal->setChecked(true);
    }
    window.deal(spread);
    if (window.dealt().size() != spread)
        return fail(u"no spread was dealt: the deck did not load"_s);
    runEventLoopFor(400);

    if (!window.grab().save(out, "PNG"))
        return fail(u"cannot write %1"_s.arg(out));
    return 0;
}
