// Builds a release tree of the program, as a package is built, installs it and builds the
// Debian package from it, then checks what a desktop and a package manager will see: the files,
// their validators, a program that starts and that names no folder of the machine it was built on.

#include "appconfig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

namespace {

const auto sourceDir = QStringLiteral(NIVOLA_SOURCE_DIR);
const auto binaryDir = QStringLiteral(NIVOLA_BINARY_DIR);
// Kept between runs, so that a second run only builds what changed.
const auto releaseDir = binaryDir + u"/package-release"_s;
const auto deckLine
    = u"[Deck] loaded 78 cards, 78 meanings from \":/cards/rider-veyle-ostry/manifest.json\""_s;

QString appId()
{
    return QString::fromUtf16(AppConfig::appId);
}

struct Run
{
    bool finished = false;
    int exitCode = -1;
    QByteArray output;

    bool ok() const { return finished && exitCode == 0; }
    QByteArray report(const QString &what) const
    {
        return u"%1 failed (exit %2):\n%3"_s.arg(what)
            .arg(exitCode)
            .arg(QString::fromLocal8Bit(output))
            .toLocal8Bit();
    }
};

// Runs a command to its end with stdout and stderr merged, for the failure message.
Run run(const QString &program, const QStringList &arguments, int timeoutMs = 240'000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    result.finished = process.waitForFinished(timeoutMs);
    result.output = process.readAll();
    if (result.finished && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

QString findTool(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

// The version of the newest changelog entry: "nivola-tarot (1.0) unstable; urgency=medium".
QString changelogVersion(const QByteArray &changelog)
{
    static const QRegularExpression firstLine(u"^nivola-tarot \\(([^)]+)\\) "_s);
    return firstLine.match(QString::fromUtf8(changelog)).captured(1);
}

} // namespace

class TestPackaging : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsFiles_data();
    void installsFiles();
    void installsIconsAtTheirSizes_data();
    void installsIconsAtTheirSizes();
    void programNamesNoBuildFolder_data();
    void programNamesNoBuildFolder();
    void desktopEntryIsValid();
    void metainfoIsValid();
    void versionsAgree();
    void debDeclaresQtDependencies();
    void debPassesLintian();
    void debProgramStartsAndLoadsTheDeck();

private:
    QString installed(const QString &relative) const { return prefix.filePath(relative); }

    QTemporaryDir prefix;
    QTemporaryDir packageDir;
    QTemporaryDir unpackDir;
    QString debFile;
};

void TestPackaging::initTestCase()
{
    QVERIFY(prefix.isValid());
    const auto cmake = findTool(u"cmake"_s);
    QVERIFY2(!cmake.isEmpty(), "cmake is not on PATH");

    // A release build for /usr, as a package is made; it takes the pictures this tree drew.
    const auto configured = run(cmake,
        { u"-S"_s, sourceDir, u"-B"_s, releaseDir, u"-DCMAKE_BUILD_TYPE=Release"_s,
            u"-DCMAKE_INSTALL_PREFIX=/usr"_s, u"-DNIVOLA_PREDRAWN_ART="_s + binaryDir + u"/gen"_s,
            u"-DNIVOLA_BUILD_TESTS=OFF"_s, u"-DNIVOLA_BUILD_TOOLS=OFF"_s,
            u"-DCMAKE_CXX_COMPILER_LAUNCHER="_s + QStringLiteral(NIVOLA_CXX_COMPILER_LAUNCHER) });
    QVERIFY2(configured.ok(), configured.report(u"cmake (release tree)"_s).constData());
    const auto built = run(cmake,
        { u"--build"_s, releaseDir, u"--target"_s, u"nivola-tarot"_s, u"nivola-docs"_s,
            u"--parallel"_s, QString::number(QThread::idealThreadCount()) },
        1'200'000);
    QVERIFY2(built.ok(), built.report(u"cmake --build (release tree)"_s).constData());

    const auto result = run(cmake, { u"--install"_s, releaseDir, u"--prefix"_s, prefix.path() });
    QVERIFY2(result.ok(), result.report(u"cmake --install"_s).constData());
}

void TestPackaging::installsFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << u"bin/nivola-tarot"_s;
    QTest::newRow("desktop entry") << u"share/applications/%1.desktop"_s.arg(appId());
    QTest::newRow("metainfo") << u"share/metainfo/%1.metainfo.xml"_s.arg(appId());
    QTest::newRow("copyright") << u"share/doc/nivola-tarot/copyright"_s;
    QTest::newRow("changelog") << u"share/doc/nivola-tarot/changelog.gz"_s;
    QTest::newRow("manual page") << u"share/man/man1/nivola-tarot.1.gz"_s;
}

void TestPackaging::installsFiles()
{
    QFETCH(QString, path);
    QVERIFY2(QFileInfo(installed(path)).size() > 0, qPrintable(path));
}

void TestPackaging::installsIconsAtTheirSizes_data()
{
    QTest::addColumn<int>("size");
    for (const int size : { 16, 24, 32, 48, 64, 128, 256, 512, 1024 })
        QTest::addRow("%d", size) << size;
}

void TestPackaging::installsIconsAtTheirSizes()
{
    QFETCH(int, size);
    const auto path = installed(u"share/icons/hicolor/%1x%1/apps/%2.png"_s.arg(size).arg(appId()));
    const QImage icon(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
}

void TestPackaging::programNamesNoBuildFolder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("named");
    QTest::newRow("source tree") << sourceDir << false;
    QTest::newRow("build tree") << binaryDir << false;
    QTest::newRow("release tree") << releaseDir << false;
    // Its data folder is that of the install it came with.
    QTest::newRow("install's data folder") << u"/usr/share/nivola-tarot"_s << true;
}

void TestPackaging::programNamesNoBuildFolder()
{
    QFETCH(QString, text);
    QFETCH(bool, named);
    QFile program(installed(u"bin/nivola-tarot"_s));
    QVERIFY2(program.open(QIODevice::ReadOnly), qPrintable(program.errorString()));
    const auto bytes = program.readAll();
    // Paths go in as 8-bit text (__FILE__, debug information) or as UTF-16 (QString literals).
    const auto utf16 = QByteArray(
        reinterpret_cast<const char *>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    const bool found = bytes.contains(text.toUtf8()) || bytes.contains(utf16);
    QVERIFY2(found == named, qPrintable(text));
}

void TestPackaging::desktopEntryIsValid()
{
    const auto validator = findTool(u"desktop-file-validate"_s);
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is missing: install desktop-file-utils");
    const auto file = installed(u"share/applications/%1.desktop"_s.arg(appId()));
    const auto result = run(validator, { file });
    QVERIFY2(result.ok(), result.report(u"desktop-file-validate"_s).constData());
    QVERIFY2(result.output.trimmed().isEmpty(), result.output.constData());

    // The launcher must find what it names in the same tree.
    QSettings entry(file, QSettings::IniFormat);
    entry.beginGroup(u"Desktop Entry"_s);
    QCOMPARE(entry.value(u"Icon"_s).toString(), appId());
    QVERIFY(QFileInfo::exists(installed(u"bin/"_s + entry.value(u"Exec"_s).toString())));
}

void TestPackaging::metainfoIsValid()
{
    const auto appstreamcli = findTool(u"appstreamcli"_s);
    if (appstreamcli.isEmpty())
        QSKIP("appstreamcli is missing: install appstream");
    // validate-tree also checks that the desktop entry it names is installed beside it.
    const auto result = run(appstreamcli, { u"validate-tree"_s, u"--no-net"_s, prefix.path() });
    QVERIFY2(result.ok(), result.report(u"appstreamcli validate-tree"_s).constData());
}

void TestPackaging::versionsAgree()
{
    QFile changelog(sourceDir + u"/packaging/changelog"_s);
    QVERIFY2(changelog.open(QIODevice::ReadOnly), qPrintable(changelog.errorString()));
    const auto version = changelogVersion(changelog.readAll());
    QVERIFY(!version.isEmpty());
    QCOMPARE(QString::fromUtf16(AppConfig::version), version);

    QFile metainfo(installed(u"share/metainfo/%1.metainfo.xml"_s.arg(appId())));
    QVERIFY2(metainfo.open(QIODevice::ReadOnly), qPrintable(metainfo.errorString()));
    static const QRegularExpression newestRelease(u"<release version=\"([^\"]+)\""_s);
    QCOMPARE(newestRelease.match(QString::fromUtf8(metainfo.readAll())).captured(1), version);

    // The installed changelog is the repository's, compressed.
    const auto gzip = findTool(u"gzip"_s);
    QVERIFY(!gzip.isEmpty());
    const auto unpacked
        = run(gzip, { u"-dc"_s, installed(u"share/doc/nivola-tarot/changelog.gz"_s) });
    QVERIFY2(unpacked.ok(), unpacked.report(u"gzip -dc"_s).constData());
    QCOMPARE(changelogVersion(unpacked.output), version);
}

void TestPackaging::debDeclaresQtDependencies()
{
    const auto cmake = findTool(u"cmake"_s);
    const auto cpack = QFileInfo(cmake).absoluteDir().filePath(u"cpack"_s);
    const auto dpkgDeb = findTool(u"dpkg-deb"_s);
    if (dpkgDeb.isEmpty())
        QSKIP("dpkg-deb is missing: this test needs a Debian system");
    QVERIFY(packageDir.isValid());

    const auto built = run(cpack,
        { u"-G"_s, u"DEB"_s, u"--config"_s, releaseDir + u"/CPackConfig.cmake"_s, u"-B"_s,
            packageDir.path() });
    QVERIFY2(built.ok(), built.report(u"cpack"_s).constData());
    const auto debs = QDir(packageDir.path()).entryList({ u"*.deb"_s }, QDir::Files);
    QCOMPARE(debs.size(), 1);
    debFile = QDir(packageDir.path()).filePath(debs.first());

    const auto fields = run(dpkgDeb,
        { u"-f"_s, debFile, u"Package"_s, u"Section"_s, u"Version"_s, u"Depends"_s,
            u"Recommends"_s });
    QVERIFY2(fields.ok(), fields.report(u"dpkg-deb -f"_s).constData());
    const auto control = QString::fromUtf8(fields.output);
    QVERIFY2(control.contains(u"Package: nivola-tarot"_s), qPrintable(control));
    QVERIFY2(control.contains(u"Section: misc"_s), qPrintable(control));
    QVERIFY2(control.contains(u"Version: %1\n"_s.arg(QString::fromUtf16(AppConfig::version))),
        qPrintable(control));
    for (const auto &dependency : { u"libqt6widgets6"_s, u"libqt6printsupport6"_s,
             u"qt6-qpa-plugins"_s, u"qt6-image-formats-plugins"_s, u"libc6"_s }) {
        QVERIFY2(control.contains(dependency), qPrintable(dependency + u" missing: "_s + control));
    }
    // Native on a Wayland session when the platform plugin is there.
    QVERIFY2(control.contains(u"Recommends: qt6-wayland"_s), qPrintable(control));
}

void TestPackaging::debPassesLintian()
{
    if (debFile.isEmpty())
        QSKIP("no package was built");
    const auto lintian = findTool(u"lintian"_s);
    if (lintian.isEmpty())
        QSKIP("lintian is missing: install lintian");
    // Errors and warnings both fail; informational notes do not.
    const auto checked = run(lintian, { u"--fail-on"_s, u"error,warning"_s, debFile });
    QVERIFY2(checked.ok(), checked.report(u"lintian"_s).constData());
    for (const auto &line : checked.output.split('\n'))
        QVERIFY2(!line.startsWith("E: ") && !line.startsWith("W: "), line.constData());
}

void TestPackaging::debProgramStartsAndLoadsTheDeck()
{
    if (debFile.isEmpty())
        QSKIP("no package was built");
    QVERIFY(unpackDir.isValid());
    const auto unpacked = run(findTool(u"dpkg-deb"_s), { u"-x"_s, debFile, unpackDir.path() });
    QVERIFY2(unpacked.ok(), unpacked.report(u"dpkg-deb -x"_s).constData());

    // A fresh home, so the program neither reads nor writes the settings of whoever runs this.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u".config"_s));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(unpackDir.filePath(u"usr/bin/nivola-tarot"_s), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    QByteArray log;
    QElapsedTimer clock;
    clock.start();
    while (!log.contains(deckLine.toUtf8()) && program.state() == QProcess::Running
        && clock.elapsed() < 30'000) {
        program.waitForReadyRead(200);
        log += program.readAllStandardError();
    }
    // Stay up a moment after loading, so a fault while building the window shows here.
    QTest::qWait(2000);
    log += program.readAllStandardError();
    QVERIFY2(program.state() == QProcess::Running,
        qPrintable(u"the program ended by itself:\n"_s + QString::fromLocal8Bit(log)));
    QVERIFY2(log.contains(deckLine.toUtf8()), log.constData());

    program.terminate();
    QVERIFY(program.waitForFinished(10'000));
    // Qt leaves SIGTERM at its default action, which ends the program by that signal; any other
    // end, such as a crash on the way out, is a fault.
    const bool endedByUs = program.exitStatus() == QProcess::NormalExit || program.exitCode() == 15;
    QVERIFY2(endedByUs,
        qPrintable(u"exit status %1, code %2"_s.arg(program.exitStatus()).arg(program.exitCode())));
}

QTEST_GUILESS_MAIN(TestPackaging)
#include "tst_packaging.moc"
