/*
 * Checks which font families the application ends up with and how label fonts are sized.
 * setupApplicationFonts() publishes the families as properties of the application object and sets
 * the application font, so the tests read both back from there. Those properties outlive a test,
 * and each test that reads them runs the setup again first. The last test needs no setup result
 * and calls the two sizing functions directly.
 */
#include "ui/appfonts.h"
#include "ui/labelfonts.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void shippedFonts();
    void fallbacks_data();
    void fallbacks();
    void labelFontShrinksToTheCard();
};

void TestFonts::shippedFonts()
{
    setupApplicationFonts(*qApp);
    QCOMPARE(qApp->property("fontSansFamily").toString(), u"DejaVu Sans"_s);
    QCOMPARE(qApp->property("fontSerifFamily").toString(), u"DejaVu Serif"_s);
    QCOMPARE(qApp->property("fontScriptFamily").toString(), u"Z003"_s);
    QCOMPARE(QApplication::font().family(), u"DejaVu Sans"_s);
    QCOMPARE(QApplication::font().pointSize(), 11);
    // Registering the bold file returns an id whose family must equal the regular serif's, so that
    // bold text finds a real bold face under the same name.
    const int boldId = QFontDatabase::addApplicationFont(u":/assets/DejaVuSerif-Bold.ttf"_s);
    QCOMPARE(QFontDatabase::applicationFontFamilies(boldId), QStringList { u"DejaVu Serif"_s });
    QVERIFY(QFontDatabase::styles(u"DejaVu Serif"_s).contains(u"Bold"_s));
}

void TestFonts::fallbacks_data()
{
    QTest::addColumn<QString>("sans");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expectedSans");
    QTest::addColumn<QString>("expectedScript");
    const auto missing = u":/assets/missing.otf"_s;
    // A readable file that is no font registers as nothing, like one that is absent.
    const auto notAFont = u":/cards/rider-veyle-ostry/manifest.json"_s;
    // The expected script family stays Z003 although the path given leads to no file.
    QTest::newRow("script absent")
        << u":/assets/DejaVuSans.ttf"_s << missing << u"DejaVu Sans"_s << u"Z003"_s;
    QTest::newRow("sans not a font")
        << notAFont << u":/assets/Z003-MediumItalic.otf"_s << u"DejaVu Sans"_s << u"Z003"_s;
    // Fonts outside the compiled-in resources are read from their files.
    static QTemporaryDir dir;
    // The folder is static so that the copied font still exists when the row runs, after this
    // function has returned.
    const auto onDisk = dir.filePath(u"serif.ttf"_s);
    QFile::copy(u":/assets/DejaVuSerif.ttf"_s, onDisk);
    // The serif font is given as the script font, so the family can only come from reading that
    // file.
    QTest::newRow("script a file on disk")
        << u":/assets/DejaVuSans.ttf"_s << onDisk << u"DejaVu Sans"_s << u"DejaVu Serif"_s;
}

void TestFonts::fallbacks()
{
    QFETCH(QString, sans);
    QFETCH(QString, script);
    QFETCH(QString, expectedSans);
    QFETCH(QString, expectedScript);
    FontResources fonts;
    fonts.sans = sans;
    fonts.script = script;
    setupApplicationFonts(*qApp, fonts);
    QCOMPARE(qApp->property("fontSansFamily").toString(), expectedSans);
    QCOMPARE(qApp->property("fontScriptFamily").toString(), expectedScript);
    // The size is the same whichever font files were given.
    QCOMPARE(QApplication::font().pointSize(), 11);
}

void TestFonts::labelFontShrinksToTheCard()
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(20);
    // A font set in pixels reports a point size of -1, so it cannot serve as a base, and 38 is
    // used instead.
    QCOMPARE(fittedLabelBaseFont(font).pointSize(), 38);
    font.setPointSize(32);
    const auto base = fittedLabelBaseFont(font);
    QCOMPARE(base.pointSize(), 32);
    // The width is an upper limit: a label with room to spare is not enlarged beyond its base of
    // 32.
    const auto wide = fitFontToWidth(base, 1000, { u"Unknown"_s });
    QCOMPARE(wide.pointSize(), 32);
    const auto narrow = fitFontToWidth(base, 68, { u"Unknown"_s });
    QVERIFY(narrow.pointSize() < 32);
    QVERIFY(narrow.pointSize() >= 8);
    // Shrinking ends at the first of two things, the word fitting into 68 pixels or the size
    // reaching 8.
    QVERIFY(QFontMetrics(narrow).horizontalAdvance(u"Unknown"_s) <= 68 || narrow.pointSize() == 8);
    // Five pixels cannot hold the word, so the size stops at the floor of 8 and the text is left
    // wider than the card.
    const auto tiny = fitFontToWidth(base, 5, { u"Unknown"_s });
    QCOMPARE(tiny.pointSize(), 8);
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
