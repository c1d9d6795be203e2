/*
 * Checks how the settings store reads and writes switches by working on the real file beneath it.
 * Each case points QSettings at a new temporary folder, then either plants a file and reads it
 * through the store, or writes through the store and inspects the file and the captured log. The
 * folder must be set before the store is used, because the path applies only to QSettings objects
 * created afterwards. No window is needed, so the tests run on a core application.
 */
#include "testsupport.h"
#include "ui/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The store's file inside a settings folder, as the native format on Linux names it.
QString storeFile(const QTemporaryDir &dir)
{
    // The folder part is the same text as the organization domain set in initTestCase, so the two
    // have to change together.
    return dir.filePath(u"org.nivola.Tarot/NivolaTarot.conf"_s);
}

void writeFile(const QString &path, const QByteArray &contents)
{
    // Opening a file for writing does not create missing folders, so they are made first. The file
    // is closed on return, which puts the contents on disk before the caller reads them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    file.write(contents);
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void readsOnlyWhatItWrites_data();
    void readsOnlyWhatItWrites();
    void writesWhatItReads();
    void unsavableStoreWarnsOnce_data();
    void unsavableStoreWarnsOnce();

private:
    // Each case gets a folder of its own, so no file is read from QSettings' cache.
    std::unique_ptr<QTemporaryDir> folder;
};

void TestSettings::initTestCase()
{
    QCoreApplication::setOrganizationDomain(u"org.nivola.Tarot"_s);
}

void TestSettings::init()
{
    // The new folder is created before the old one is deleted, so two cases in a row cannot share
    // a path.
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder->path());
}

void TestSettings::readsOnlyWhatItWrites_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("majorOnly");
    QTest::newRow("true") << "[General]\nmajorOnly=true\n"_ba << true;
    QTest::newRow("false") << "[General]\nmajorOnly=false\n"_ba << false;
    QTest::newRow("no key") << "[General]\nallowReversed=true\n"_ba << false;
    QTest::newRow("empty value") << "[General]\nmajorOnly=\n"_ba << false;
    // Hand-edited or corrupt values read as the default, never as a switch turned on.
    QTest::newRow("banana") << "[General]\nmajorOnly=banana\n"_ba << false;
    // QVariant would turn the strings "1", "TRUE" and "banana" into true, so these rows fail if
    // the store relies on that conversion.
    QTest::newRow("1") << "[General]\nmajorOnly=1\n"_ba << false;
    QTest::newRow("TRUE") << "[General]\nmajorOnly=TRUE\n"_ba << false;
    // QSettings splits an unquoted value at commas, so this arrives as a list of two strings and
    // not as one.
    QTest::newRow("list") << "[General]\nmajorOnly=true, true\n"_ba << false;
    // The literal carries its length, so the leading zero byte does not cut it short.
    QTest::newRow("not ini") << "\x00\xff\x12garbage"_ba << false;
}

void TestSettings::readsOnlyWhatItWrites()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, majorOnly);
    writeFile(storeFile(*folder), file);
    QCOMPARE(SettingsStore::readBool(u"majorOnly"_s), majorOnly);
}

void TestSettings::writesWhatItReads()
{
    const CapturedMessages log;
    SettingsStore::writeBool(u"majorOnly"_s, true);
    SettingsStore::writeBool(u"allowReversed"_s, false);
    // Reading the file directly shows that the values are on disk once writeBool has returned, not
    // just held in memory.
    QFile file(storeFile(*folder));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const auto text = file.readAll();
    // The line break in each pattern makes sure that nothing follows the value.
    QVERIFY2(text.contains("majorOnly=true\n") && text.contains("allowReversed=false\n"),
        text.constData());
    QCOMPARE(SettingsStore::readBool(u"majorOnly"_s), true);
    QVERIFY2(log.all().isEmpty(), qPrintable(log.all().join(u'\n')));
}

void TestSettings::unsavableStoreWarnsOnce_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("folder where the file should be") << u"folder at file"_s;
    QTest::newRow("file where the folder should be") << u"file at folder"_s;
    QTest::newRow("read-only folder") << u"read-only"_s;
}

void TestSettings::unsavableStoreWarnsOnce()
{
    QFETCH(QString, obstacle);
    // A save that goes through first, so a failure reported by an earlier case is forgotten.
    SettingsStore::writeBool(u"majorOnly"_s, false);
    // Frees the path for the obstacle, and leaves the read-only case with a file that has to be
    // created anew.
    QFile::remove(storeFile(*folder));

    const auto storeFolder = QFileInfo(storeFile(*folder)).absolutePath();
    if (obstacle == u"folder at file"_s) {
        QVERIFY(QDir().mkpath(storeFile(*folder)));
    } else if (obstacle == u"file at folder"_s) {
        QVERIFY(QDir(storeFolder).removeRecursively());
        writeFile(storeFolder, "not a folder");
    } else {
        // Permission bits do not stop root, so the save would succeed and there would be no
        // warning to count.
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QVERIFY(QFile::setPermissions(storeFolder, QFile::ReadOwner | QFile::ExeOwner));
    }

    // Capturing starts after the preparation, so only messages from the two failing saves are
    // counted.
    const CapturedMessages log;
    SettingsStore::writeBool(u"majorOnly"_s, true);
    SettingsStore::writeBool(u"allowReversed"_s, true);
    // Restored before the checks, since a failing check returns at once and the temporary folder
    // could then not be emptied.
    QFile::setPermissions(storeFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const auto warnings = log.lines(QtWarningMsg);
    // Two saves fail but one warning is expected, so the second failure has to stay silent even
    // though it concerns another key.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(u"[Settings] cannot save to \""_s + storeFile(*folder)),
        qPrintable(warnings.first()));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
