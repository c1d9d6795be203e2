/*
 * Checks the conversions between file paths and URLs, and how a link on a book page resolves to a
 * URL and, where there is one, a local file. The rows cover pages compiled into the program as
 * well as a small book on disk, which initTestCase writes before the first test. Expected values
 * that depend on that book's folder go through onDisk when a row is run.
 */
#include "book/bookurl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestBookLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pathToUrlAndBack_data();
    void pathToUrlAndBack();
    void resolveLink_data();
    void resolveLink();

private:
    // A two-page book on disk; "@" in the table rows stands for its folder.
    QTemporaryDir book;
    // Takes its own copy, since replace() changes the string in place. A text without "@" comes
    // back unchanged, so every row can pass through here.
    QString onDisk(QString text) const { return text.replace(u'@', book.path()); }
};

void TestBookLinks::initTestCase()
{
    QVERIFY(book.isValid());
    // The neighbour rows need these two files to exist, and need "about.html" not to.
    for (const auto &name : { u"the-fool.htm"_s, u"index.html"_s }) {
        QFile page(book.filePath(name));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<h2>Page</h2>");
    }
}

void TestBookLinks::pathToUrlAndBack_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("resource page")
        << u":/html/the-fool.htm"_s << QUrl(u"qrc:///html/the-fool.htm"_s);
    // The path has a plain space and the URL "%20", so this row covers encoding one way and
    // decoding the other.
    QTest::newRow("resource with space")
        << u":/html/a page.html"_s << QUrl(u"qrc:///html/a%20page.html"_s);
    QTest::newRow("file on disk") << u"/usr/share/nivola-tarot/html/index.html"_s
                                  << QUrl(u"file:///usr/share/nivola-tarot/html/index.html"_s);
}

void TestBookLinks::pathToUrlAndBack()
{
    QFETCH(QString, path);
    QFETCH(QUrl, url);
    QCOMPARE(pathToUrl(path), url);
    QCOMPARE(localPathForUrl(url), path);
}

void TestBookLinks::resolveLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("currentPage");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("localFile");
    QTest::newRow("relative in the resources")
        << u"the-world.htm"_s << u"qrc:///html/"_s << QString() << u"qrc:///html/the-world.htm"_s
        << u":/html/the-world.htm"_s;
    // The URL is resolved all the same; the empty local file is what tells that there is no such
    // page.
    QTest::newRow("broken page") << u"no-such-page.html"_s << u"qrc:///html/"_s << QString()
                                 << u"qrc:///html/no-such-page.html"_s << QString();
    QTest::newRow("web address") << u"https://example.org/"_s << u"qrc:///html/"_s << QString()
                                 << u"https://example.org/"_s << QString();
    // With nothing to resolve against, the link stays relative and names no file.
    QTest::newRow("no base") << u"the-world.htm"_s << QString() << QString() << u"the-world.htm"_s
                             << QString();
    // A page on disk reaches its neighbours by bare names, whatever the base says.
    QTest::newRow("neighbour on disk")
        << u"index.html"_s << u"qrc:///elsewhere/"_s << u"@/the-fool.htm"_s
        << u"qrc:///elsewhere/index.html"_s << u"@/index.html"_s;
    QTest::newRow("missing neighbour")
        << u"about.html"_s << u"qrc:///elsewhere/"_s << u"@/the-fool.htm"_s
        << u"qrc:///elsewhere/about.html"_s << QString();
    // Pages in the resources have no neighbours on disk.
    QTest::newRow("resource page has no neighbours")
        << u"index.html"_s << u"file:///nonexistent/"_s << u":/html/the-fool.htm"_s
        << u"file:///nonexistent/index.html"_s << QString();
}

void TestBookLinks::resolveLink()
{
    QFETCH(QString, link);
    QFETCH(QString, base);
    QFETCH(QString, currentPage);
    QFETCH(QString, url);
    QFETCH(QString, localFile);
    // The leading "::" picks the free function; inside the class the plain name means this test
    // method.
    const auto target = ::resolveLink(QUrl(link), QUrl(base), onDisk(currentPage));
    QCOMPARE(target.url, QUrl(url));
    QCOMPARE(target.localFile, onDisk(localFile));
}

QTEST_GUILESS_MAIN(TestBookLinks)
#include "tst_booklinks.moc"
