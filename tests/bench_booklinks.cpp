// What a click on a link in the book costs: every click looks up the page of each card of the
// deck to tell card pages from the rest, and each lookup reads the book's pages afresh.

#include "testsupport.h"
#include "ui/appfonts.h"
#include "ui/cardpictures.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// Each measurement starts from a fresh window, as a user's click starts from the index: run with
// -median N for steadier figures.
class BenchBookLinks : public QObject
{
    Q_OBJECT

    // Owned as main owns it: made after the application object, gone before it.
    CardPictures pictures;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bookButtonOpensIndex();
    void chapterLinkClick_data();
    void chapterLinkClick();
    void cardLinkClick_data();
    void cardLinkClick();

private:
    void click(const QString &href) { emit browser->anchorClicked(QUrl(href)); }

    std::unique_ptr<MainWindow> window;
    QTextBrowser *browser = nullptr;
};

void BenchBookLinks::initTestCase()
{
    useTemporarySettings();
    setupApplicationFonts(*qApp);
}

void BenchBookLinks::init()
{
    window = std::make_unique<MainWindow>();
    window->show();
    window->resize(1600, 1050);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    browser = window->findChild<QTextBrowser *>(u"detailBrowser"_s);
    QVERIFY(browser);
}

void BenchBookLinks::cleanup()
{
    window.reset();
}

void BenchBookLinks::bookButtonOpensIndex()
{
    QBENCHMARK_ONCE
    {
        window->toggleBooks();
    }
    QVERIFY(window->isBookShown());
}

void BenchBookLinks::chapterLinkClick_data()
{
    QTest::addColumn<QString>("href");
    QTest::newRow("major arcana") << u"major-arcana.html"_s;
    QTest::newRow("about") << u"about.html"_s;
}

// A page that is no card's page is known only after the lookup of every card has failed.
void BenchBookLinks::chapterLinkClick()
{
    QFETCH(QString, href);
    window->toggleBooks();
    QBENCHMARK_ONCE
    {
        click(href);
    }
    QCOMPARE(browser->source(), QUrl(u"qrc:///html/"_s + href));
    QVERIFY(window->openEntryId().isEmpty());
}

void BenchBookLinks::cardLinkClick_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("heading");
    // The lookups stop at the card, so the cost grows with its place in the deck.
    QTest::newRow("first card") << u"the-fool.htm"_s << u"Zero. The Fool"_s;
    QTest::newRow("last major") << u"the-world.htm"_s << u"XXI. The World"_s;
    QTest::newRow("last card") << u"king-of-pentacles.htm"_s << u"King of Pentacles"_s;
}

void BenchBookLinks::cardLinkClick()
{
    QFETCH(QString, href);
    QFETCH(QString, heading);
    window->toggleBooks();
    QBENCHMARK_ONCE
    {
        click(href);
    }
    QCOMPARE(browser->document()->begin().text(), heading);
}

QTEST_MAIN(BenchBookLinks)
#include "bench_booklinks.moc"
