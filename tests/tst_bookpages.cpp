/*
 * Checks the code that finds, reads and shows the book's pages, and then the shipped book itself.
 * The first tests use small made-up pages and a temporary folder to fix how a heading becomes a
 * key, how a page is cut down to an entry, and which file wins when several match. The later ones
 * read the compiled-in pages and hold them against the loaded deck and the program's own verdicts
 * and readings, so changing a meaning, a card or a page's markup can fail here until the other
 * side follows. They all share the one Deck instance that initTestCase loads.
 */
#include "book/bookpages.h"
#include "book/cardentry.h"
#include "book/programlink.h"
#include "deck/deck.h"
#include "reading/readingdocument.h"
#include "reading/readingtext.h"
#include "reading/yesnoverdict.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString bookFolder = u":/html"_s;

// Gives bare file names, without the folder; callers add bookFolder before reading. Folders are
// left out and the name patterns ignore case.
QStringList shippedPages()
{
    return QDir(bookFolder).entryList({ u"*.htm"_s, u"*.html"_s }, QDir::Files);
}

// Sees lower-case href with double quotes and nothing else, so a page has to write its links that
// way for the link tests to notice them.
QStringList hrefsOf(const QString &pageText)
{
    static const QRegularExpression href(u"href=\"([^\"]*)\""_s);
    QStringList targets;
    for (const auto &match : href.globalMatch(pageText))
        targets.append(match.captured(1));
    return targets;
}

// The page file a link of a shipped page leads to, or an empty string when it leaves the book.
QString linkedPage(const QString &href)
{
    const QUrl url(href);
    // "the-fool.htm#top" gives "the-fool.htm", because path() leaves the fragment out. "#top"
    // alone has no path and gives an empty string, and so does a link into another folder.
    if (!url.isRelative() || url.path().isEmpty() || url.path().contains(u'/'))
        return {};
    return url.path();
}

// The page search goes by name, so the same made-up id serves for all such cards.
Card cardNamed(const QString &name)
{
    return Card { u"x1"_s, name, u"major"_s, {}, {}, {} };
}

// The answer the program would give to a card whose meaning read exactly like text.
QString answerForText(const QString &text, bool reversed)
{
    // The verdict is looked up by card id in the shared deck, so the text is planted there under a
    // made-up id and taken out again. The id must not belong to a real card: the insert would
    // replace that card's meaning and the remove would delete it.
    auto &deck = Deck::instance();
    const auto scratch = u"scratch-text"_s;
    // Both ways up get the same text, so reversed changes just the rule applied to it, not the
    // words.
    deck.meanings.insert(scratch, CardMeaning { text, text });
    const auto answer = yesNoVerdict(Card { scratch, {}, {}, {}, {}, {} }, reversed).answer;
    deck.meanings.remove(scratch);
    return answer;
}

} // namespace

// The tests from everyCardHasExactlyOnePage on need the deck loaded and the book compiled in;
// those before them mostly bring their own pages.
class TestBookPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void headingKey_data();
    void headingKey();

    void entryFromPage_data();
    void entryFromPage();
    void entryPicturePath_data();
    void entryPicturePath();
    void entryWithoutTitleOrPicture();
    void entryTakesItsPictureDecoded();

    void diskFolderFindsWhatResourcesLack();
    void firstMatchWinsInFolderAndFileOrder();
    void onlyPageFilesAreRead();

    void everyCardHasExactlyOnePage();
    void nonCardPagesMatchNoCard();
    void cardPagesShowTheirOwnPicture();
    void everyLinkLeadsToAPage();
    void everyPageIsReachableFromTheIndex();
    void cardPageVerdicts_data();
    void cardPageVerdicts();
    void cardEntriesAgreeWithTheMeanings_data();
    void cardEntriesAgreeWithTheMeanings();
    void quickReferenceLeansWithTheMeanings();
    void celticCrossChapterQuotesTheReadingsPositions();
    void quickReferenceLinksEveryMinorCard();
    void workedReadingsQuoteTheProgram();
};

void TestBookPages::initTestCase()
{
    // When a check fails in here, Qt Test skips the other tests, so they may rely on a loaded deck
    // of 78 cards and on the book's folder.
    QVERIFY(Deck::instance().load(QString()));
    QCOMPARE(Deck::instance().cards.size(), 78);
    QVERIFY(QFileInfo(bookFolder).isDir());
}

void TestBookPages::headingKey_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    // The key is optional so that a page without a heading differs from one whose heading gives an
    // empty key.
    QTest::addColumn<std::optional<QString>>("key");

    auto row = [](const char *name, const QString &page, const QString &heading,
                   std::optional<QString> key) {
        QTest::newRow(name) << page << heading << key;
    };
    auto h2 = [](const QString &text) {
        return u"<body><h2>"_s + text + u"</h2></body>"_s;
    };

    row("zero", h2(u"Zero. The Fool"_s), u"Zero. The Fool"_s, u"the fool"_s);
    row("roman", h2(u"XIII. Death"_s), u"XIII. Death"_s, u"death"_s);
    row("roman with spaces", h2(u"X. Wheel of Fortune"_s), u"X. Wheel of Fortune"_s,
        u"wheel of fortune"_s);
    // A run of the capitals I, V and X is enough; whether it is a well-formed numeral is not
    // checked.
    row("any I/V/X prefix", h2(u"VIXIV. The Tower"_s), u"VIXIV. The Tower"_s, u"the tower"_s);
    row("lower-case numeral kept", h2(u"xiii. Death"_s), u"xiii. Death"_s, u"xiii. death"_s);
    row("mixed-case numeral kept", h2(u"Xiii. Death"_s), u"Xiii. Death"_s, u"xiii. death"_s);
    row("lower-case zero kept", h2(u"zero. The Fool"_s), u"zero. The Fool"_s, u"zero. the fool"_s);
    // The number goes only when a space follows its dot, so here the heading is merely
    // lower-cased.
    row("no space after dot", h2(u"XIII.Death"_s), u"XIII.Death"_s, u"xiii.death"_s);
    row("dot at start", h2(u". The Fool"_s), u". The Fool"_s, u". the fool"_s);
    row("digit 0 kept", h2(u"0. The Fool"_s), u"0. The Fool"_s, u"0. the fool"_s);
    row("positive number stripped", h2(u"3. The Empress"_s), u"3. The Empress"_s, u"the empress"_s);
    row("negative number kept", h2(u"-3. The Empress"_s), u"-3. The Empress"_s,
        u"-3. the empress"_s);
    // This is 2 to the 32nd plus 1. Cut down to 32 bits it would read as 1 and be stripped like
    // the 3 above.
    row("number past 32 bits kept", h2(u"4294967297. The Empress"_s), u"4294967297. The Empress"_s,
        u"4294967297. the empress"_s);
    // The first dot stands between 1 and 2 with no space after it, so nothing is stripped, and the
    // later "I. " is not looked at.
    row("only the first dot counts", h2(u"1.2 Class I. The Trumps Major"_s),
        u"1.2 Class I. The Trumps Major"_s, u"1.2 class i. the trumps major"_s);
    // The heading is trimmed at its ends but keeps its inner spaces; the key is trimmed once more
    // after the number is gone.
    row("rest trimmed after stripping", h2(u"XIX.   The Sun "_s), u"XIX.   The Sun"_s,
        u"the sun"_s);
    // The number has to go first: only then does the text start with "Strength" and lose what
    // follows the comma.
    row("strength folded", h2(u"VIII. Strength, or Fortitude"_s), u"VIII. Strength, or Fortitude"_s,
        u"strength"_s);
    row("strength before comma trimmed", h2(u"Strength , the Lion"_s), u"Strength , the Lion"_s,
        u"strength"_s);
    // Cutting at the comma is a rule for Strength alone. Done for any heading, it would shorten
    // this one to "justice".
    row("other comma kept", h2(u"XI. Justice, or Balance"_s), u"XI. Justice, or Balance"_s,
        u"justice, or balance"_s);
    row("strength after comma kept", h2(u"Fortitude, or Strength"_s), u"Fortitude, or Strength"_s,
        u"fortitude, or strength"_s);
    row("last judgement folded", h2(u"XX. The Last Judgement"_s), u"XX. The Last Judgement"_s,
        u"judgement"_s);
    row("last judgement unnumbered", h2(u"The Last Judgement"_s), u"The Last Judgement"_s,
        u"judgement"_s);
    // The whole remaining heading must be "The Last Judgement" to fold to "judgement"; a longer
    // one that starts so is left alone.
    row("last judgement with more kept", h2(u"The Last Judgement Day"_s),
        u"The Last Judgement Day"_s, u"the last judgement day"_s);
    row("minor", h2(u"  Ace of Cups\n"_s), u"Ace of Cups"_s, u"ace of cups"_s);
    row("h2 after h1", u"<h1>Death</h1><p>…</p><h2>XIX. The Sun</h2>"_s, u"XIX. The Sun"_s,
        u"the sun"_s);
    // An h2 is preferred to an h1 wherever the two stand on the page.
    row("h2 before h1", u"<h2>XIX. The Sun</h2><h1>Death</h1>"_s, u"XIX. The Sun"_s, u"the sun"_s);
    row("first h2 wins", u"<h2>The Moon</h2><h2>The Sun</h2>"_s, u"The Moon"_s, u"the moon"_s);
    row("h1 fallback", u"<h1>XVII. The Star</h1>"_s, u"XVII. The Star"_s, u"the star"_s);
    // An h2 without its closing tag does not count, so the search goes on to the h1.
    row("h1 when h2 unclosed", u"<h2>The Moon<h1>The Star</h1>"_s, u"The Star"_s, u"the star"_s);
    row("no heading", u"<p>Just text.</p>"_s, QString(), std::nullopt);
    row("upper-case tags ignored", u"<H2>The Sun</H2>"_s, QString(), std::nullopt);
    row("tags with attributes ignored", u"<h2 class=\"t\">The Sun</h2>"_s, QString(), std::nullopt);
}

void TestBookPages::headingKey()
{
    QFETCH(QString, page);
    QFETCH(QString, heading);
    QFETCH(std::optional<QString>, key);
    QCOMPARE(BookPages::heading(page), heading);
    QCOMPARE(BookPages::headingKey(page), key);
}

void TestBookPages::entryFromPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("body");

    // The body is the first paragraph and "Later" is dropped. The three ways of writing a line
    // break each become one newline.
    QTest::newRow("line breaks")
        << u"<h2>Ace of Cups</h2><img src=\"../cards/a.webp\"><p class=\"d\">One<br>Two<BR/>"
           u"Three<br class=\"x\" />Four</p><p>Later</p>"_s
        << u"Ace of Cups"_s << u"../cards/a.webp"_s << u"One\nTwo\nThree\nFour"_s;
    // Just the outer ends of the body are trimmed: the space after "One" is still there.
    QTest::newRow("empty line kept")
        << u"<p> One <br><br>Two </p>"_s << QString() << QString() << u"One \n\nTwo"_s;
    // Tags go but character references stay undecoded, so whoever uses the body has to treat it as
    // HTML text, not as plain text.
    QTest::newRow("tags vanish, references stay")
        << u"<h2>XIX. The Sun</h2><p>The <b>sun</b>&#x27;s <a href=\"x.htm\">face</a></p>"_s
        << u"XIX. The Sun"_s << QString() << u"The sun&#x27;s face"_s;
    QTest::newRow("first src wins") << u"<img src=\"one.png\"><img src=\"two.png\"><p>x</p>"_s
                                    << QString() << u"one.png"_s << u"x"_s;
    QTest::newRow("single-quoted src ignored")
        << u"<img src='one.png'><p>x</p>"_s << QString() << QString() << u"x"_s;
    // Without a paragraph the body is what stands between the picture's tag and the end tag of the
    // page body. If either is missing, as in the next two rows, the entry's body is empty.
    QTest::newRow("no paragraph: text after the picture")
        << u"<h1>Ace</h1><img src=\"a.png\" alt=\"\">\n Text <i>here</i>\n</body>"_s << u"Ace"_s
        << u"a.png"_s << u"Text here"_s;
    QTest::newRow("no paragraph, no body end")
        << u"<img src=\"a.png\"> Text"_s << QString() << u"a.png"_s << QString();
    QTest::newRow("no paragraph, no picture")
        << u"<h2>Ace</h2> Text </body>"_s << u"Ace"_s << QString() << QString();
}

void TestBookPages::entryFromPage()
{
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QString, source);
    QFETCH(QString, body);
    const auto entry = CardEntry::fromPage(page);
    QCOMPARE(entry.title, title);
    QCOMPARE(entry.pictureSource, source);
    QCOMPARE(entry.body, body);
}

void TestBookPages::entryPicturePath_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("picture");
    QTest::newRow("none") << QString() << u":/html/a.htm"_s << QString();
    // From a compiled-in page the leading ".." is resolved to the resource root. From a page on
    // disk, as in the next row, the source is just joined to the page's folder and the ".." stays
    // in the path.
    QTest::newRow("resource book")
        << u"../cards/deck/512/a.webp"_s << u":/html/a.htm"_s << u":/cards/deck/512/a.webp"_s;
    QTest::newRow("book on disk") << u"../cards/deck/a.webp"_s << u"/opt/book/html/a.htm"_s
                                  << u"/opt/book/html/../cards/deck/a.webp"_s;
    // A URL names its file whatever page it stands on, and is decoded on the way: "%20" becomes a
    // space.
    QTest::newRow("qrc url") << u"qrc:///cards/a%20b.webp"_s << u"/opt/book/html/a.htm"_s
                             << u":/cards/a b.webp"_s;
    QTest::newRow("file url") << u"file:///opt/pictures/a.webp"_s << u":/html/a.htm"_s
                              << u"/opt/pictures/a.webp"_s;
    QTest::newRow("anything else as written")
        << u"pictures/a.webp"_s << u":/html/a.htm"_s << u"pictures/a.webp"_s;
}

void TestBookPages::entryPicturePath()
{
    QFETCH(QString, source);
    QFETCH(QString, page);
    QFETCH(QString, picture);
    QCOMPARE(CardEntry::picturePath(source, page), picture);
}

void TestBookPages::entryWithoutTitleOrPicture()
{
    QTextDocument document;
    // Text that must be gone afterwards, since writeTo replaces what the document held.
    document.setPlainText(u"old contents"_s);
    CardEntry entry;
    entry.pictureSource = u"../cards/missing.webp"_s;
    // writeTo makes a block of each line and trims it, so " Two " arrives as "Two" and the empty
    // line between stays a block of its own. There is no block for the missing title.
    entry.body = u"One\n\n Two "_s;
    entry.writeTo(&document, u":/cards/missing.webp"_s, u"Serif"_s);

    QStringList blocks;
    for (auto block = document.begin(); block.isValid(); block = block.next())
        blocks.append(block.text());
    // Picture and spacer blocks stay even with nothing to show in them.
    QCOMPARE(blocks, (QStringList { {}, {}, u"One"_s, {}, u"Two"_s }));
    QCOMPARE(document.defaultStyleSheet(), u"h1{margin:0;} p{margin:0;}"_s);
}

// An entry handed its compiled-in picture decoded shows what it shows when it decodes the
// picture itself, and does not decode it again.
void TestBookPages::entryTakesItsPictureDecoded()
{
    const auto picture = u":/cards/rider-veyle-ostry/512/major_arcana/00.webp"_s;
    // Prefixing "qrc" turns the path ":/cards/..." into the URL "qrc:/cards/...", the name under
    // which the document keeps the picture. Another spelling of the URL would find nothing.
    const QUrl asLookedUp(u"qrc"_s + picture);
    CardEntry entry;
    entry.title = u"The Fool"_s;
    entry.body = u"One\nTwo"_s;
    // Writes the entry into a fresh document, draws it, and hands out both the drawing and the
    // picture the document holds, so the two ways of getting the picture can be compared on both.
    const auto shown = [&](const QPixmap &decoded, QVariant *resource) {
        QTextDocument document;
        document.setTextWidth(300);
        entry.writeTo(&document, picture, u"Serif"_s, decoded);
        QImage image(320, 520, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; without the fill two equal drawings could differ in
        // the places nothing was drawn on.
        image.fill(Qt::white);
        QPainter painter(&image);
        document.drawContents(&painter);
        *resource = document.resource(QTextDocument::ImageResource, asLookedUp);
        return image;
    };
    QVariant ownResource;
    // An empty pixmap means that none was given, so the entry has to decode the file itself.
    const auto own = shown({}, &ownResource);
    QCOMPARE(ownResource.value<QPixmap>().size(), QSize(341, 600));
    const QPixmap decoded(picture);
    QVariant givenResource;
    QCOMPARE(shown(decoded, &givenResource), own);
    // Equal drawings would not reveal a second decoding. Equal cache keys do, as a pixmap decoded
    // anew gets a key of its own.
    QCOMPARE(givenResource.value<QPixmap>().cacheKey(), decoded.cacheKey());
}

void TestBookPages::diskFolderFindsWhatResourcesLack()
{
    // Must outlive the lookups below, since its folder is removed when it goes.
    FakeApplicationDir app;
    const auto gardener = app.write(u"html/gardener.htm"_s, "<h2>XXII. The Gardener</h2>");
    // A second page for the Fool, on disk, which must lose to the compiled-in one.
    app.write(u"html/fool-again.htm"_s, "<h2>Zero. The Fool</h2>");

    QCOMPARE(bookPageFor(cardNamed(u"The Gardener"_s)), gardener);
    // Letter case does not matter, but the name is not trimmed: with a space at its end, as below,
    // it matches no page.
    QCOMPARE(bookPageFor(cardNamed(u"the GARDENER"_s)), gardener);
    // The compiled-in book is searched first.
    QCOMPARE(bookPageFor(cardNamed(u"The Fool"_s)), u":/html/the-fool.htm"_s);
    QCOMPARE(bookPageFor(cardNamed(u"The Gardener "_s)), QString());
    QCOMPARE(bookPageFor(cardNamed(u"The Ferryman"_s)), QString());
    // All at once, as a link click looks them up: the same pages.
    const auto pages = bookPagesFor(
        { cardNamed(u"The Gardener"_s), cardNamed(u"The Fool"_s), cardNamed(u"The Ferryman"_s) });
    // The result is keyed by the card's name in lower case, and a card without a page has no key
    // at all.
    QCOMPARE(pages.value(u"the gardener"_s), gardener);
    QCOMPARE(pages.value(u"the fool"_s), u":/html/the-fool.htm"_s);
    QVERIFY(!pages.contains(u"the ferryman"_s));
}

void TestBookPages::firstMatchWinsInFolderAndFileOrder()
{
    FakeApplicationDir app;
    app.write(u"html/b-gardener.htm"_s, "<h2>The Gardener</h2>");
    // Written second, so the order of writing cannot be what makes it win; its name sorts before
    // the other two. Its upper-case suffix and numbered h1 show that neither keeps a page from
    // matching.
    const auto first = app.write(u"html/A-gardener.HTML"_s, "<h1>XXII. The Gardener</h1>");
    app.write(u"html/c-gardener.html"_s, "<h2>The Gardener</h2>");
    QCOMPARE(bookPageFor(cardNamed(u"The Gardener"_s)), first);
    QCOMPARE(bookPagesFor({ cardNamed(u"The Gardener"_s) }).value(u"the gardener"_s), first);
}

void TestBookPages::onlyPageFilesAreRead()
{
    FakeApplicationDir app;
    app.write(u"html/gardener.txt"_s, "<h2>The Gardener</h2>");
    // A folder named like a page: it must not be read as one, nor searched for pages inside it.
    app.write(u"html/gardener.htm/inner.htm"_s, "<h2>The Gardener</h2>");
    app.write(u"html/gardener.xhtml"_s, "<h2>The Gardener</h2>");
    QCOMPARE(bookPageFor(cardNamed(u"The Gardener"_s)), QString());

    // The same card is found once a proper page is there, so the misses above came from the file
    // names, and an earlier miss is not remembered.
    const auto page = app.write(u"html/z.htm"_s, "<h2>The Gardener</h2>");
    QCOMPARE(bookPageFor(cardNamed(u"The Gardener"_s)), page);
}

void TestBookPages::everyCardHasExactlyOnePage()
{
    // Built from the headings alone, without bookPageFor, so that the lookup is checked against a
    // separate count.
    QHash<QString, QStringList> pagesByKey;
    for (const auto &fileName : shippedPages()) {
        if (const auto key
            = BookPages::headingKey(BookPages::readPage(bookFolder + u'/' + fileName)))
            pagesByKey[*key].append(fileName);
    }
    for (const auto &card : std::as_const(Deck::instance().cards)) {
        const auto pages = pagesByKey.value(card.name.toLower());
        // Catches a card without a page as well as two pages with the same key, where bookPageFor
        // would quietly take the first.
        QVERIFY2(pages.size() == 1,
            qPrintable(card.name + u": "_s + QString::number(pages.size()) + u" pages"_s));
        QCOMPARE(bookPageFor(card), bookFolder + u'/' + pages.first());
    }
    const auto &cards = Deck::instance().cards;
    const auto allAtOnce = bookPagesFor(cards);
    // As many keys as cards means that all cards were found and no two share a name once
    // lower-cased.
    QCOMPARE(allAtOnce.size(), cards.size());
    for (const auto &card : cards)
        QCOMPARE(allAtOnce.value(card.name.toLower()), bookPageFor(card));
}

void TestBookPages::nonCardPagesMatchNoCard()
{
    QSet<QString> cardKeys;
    for (const auto &card : std::as_const(Deck::instance().cards))
        cardKeys.insert(card.name.toLower());

    QStringList cardPages;
    QStringList otherPages;
    for (const auto &fileName : shippedPages()) {
        // A page without a heading has no key and goes to the other pages.
        const auto key = BookPages::headingKey(BookPages::readPage(bookFolder + u'/' + fileName));
        (key && cardKeys.contains(*key) ? cardPages : otherPages).append(fileName);
    }
    // Together with the test above this leaves no page over that claims a card a second time.
    QCOMPARE(cardPages.size(), Deck::instance().cards.size());
    // The pages that must not be taken for a card's, whatever their headings become.
    for (const auto &page : { u"index.html"_s, u"startup.html"_s, u"major-arcana.html"_s,
             u"minor-arcana.html"_s, u"court-cards.html"_s, u"bibliography.html"_s, u"about.html"_s,
             u"celtic-cross.html"_s, u"asking-and-reading.html"_s, u"timeline.html"_s,
             u"worked-readings.html"_s, u"minor-quick-reference.html"_s, u"glossary.html"_s })
        QVERIFY2(otherPages.contains(page), qPrintable(page));
}

void TestBookPages::cardPagesShowTheirOwnPicture()
{
    static const QRegularExpression source(u"src=\"([^\"]+)\""_s);
    for (const auto &card : std::as_const(Deck::instance().cards)) {
        const auto text = BookPages::readPage(bookPageFor(card));
        const auto match = source.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(card.name));
        const auto src = match.captured(1);
        // Only the first src of the page is compared. It must name the card's own file in the 512
        // folder, so a page copied from another card's with its picture left in place fails.
        QCOMPARE(src, u"../cards/rider-veyle-ostry/512/"_s + card.file);
        // Pages lie in :/html, so "../cards/" is :/cards/ in the resources: "../cards/x.webp" is
        // looked for as ":/cards/x.webp".
        const auto picture = u":/cards/"_s + src.mid(u"../cards/"_s.size());
        QVERIFY2(QFile::exists(picture), qPrintable(picture));
    }
}

void TestBookPages::everyLinkLeadsToAPage()
{
    const auto pages = shippedPages();
    for (const auto &fileName : pages) {
        for (const auto &href : hrefsOf(BookPages::readPage(bookFolder + u'/' + fileName))) {
            // The program's own links work its controls instead of leading to a page.
            if (QUrl(href).scheme() == QStringView(ProgramLink::scheme)) {
                // The scheme alone is not enough: the link must also name an action that the
                // program knows.
                QVERIFY2(ProgramLink::actionOf(QUrl(href)),
                    qPrintable(
                        fileName + u" links to "_s + href + u", no action of the program"_s));
                continue;
            }
            // A web address, a bare "#top" or a path with a folder gives an empty target, which is
            // no shipped page. Such links in the book therefore fail here too.
            const auto target = linkedPage(href);
            QVERIFY2(pages.contains(target),
                qPrintable(fileName + u" links to "_s + href + u", no page of the book"_s));
        }
    }
}

void TestBookPages::everyPageIsReachableFromTheIndex()
{
    // Follows the links outwards from the index. A page is marked as reached when it is queued,
    // not when it is read, so pages that link to each other are read once and the loop ends.
    QSet<QString> reached { u"index.html"_s };
    QStringList queue { u"index.html"_s };
    while (!queue.isEmpty()) {
        const auto page = queue.takeFirst();
        for (const auto &href : hrefsOf(BookPages::readPage(bookFolder + u'/' + page))) {
            const auto target = linkedPage(href);
            if (!target.isEmpty() && !reached.contains(target)) {
                reached.insert(target);
                queue.append(target);
            }
        }
    }
    for (const auto &fileName : shippedPages()) {
        // startup.html is the one page allowed to have no link leading to it.
        if (fileName != u"startup.html"_s)
            QVERIFY2(reached.contains(fileName), qPrintable(fileName + u" is unreachable"_s));
    }
}

void TestBookPages::cardPageVerdicts_data()
{
    // One row a card, named by its id, so that a failure tells which page to change and the others
    // are still checked.
    QTest::addColumn<Card>("card");
    for (const auto &card : std::as_const(Deck::instance().cards))
        QTest::newRow(qPrintable(card.id)) << card;
}

// A card page states the answers the program gives for the card, so a changed meaning
// shows up here until its page is brought along.
void TestBookPages::cardPageVerdicts()
{
    QFETCH(Card, card);
    // The page must hold this paragraph to the letter, style included, with the upright answer
    // first.
    const auto expected
        = u"<p class=\"verdict\" style=\"margin:12px 0px\"><b>Yes/No:</b> upright <b>%1</b> · "
          u"reversed "
          u"<b>%2</b></p>"_s.arg(yesNoVerdict(card, false).answer, yesNoVerdict(card, true).answer);

    // Looser than the expected text on purpose: a verdict paragraph with other attributes or words
    // is still found and can be shown in the failure message.
    static const QRegularExpression verdictParagraph(
        u"<p class=\"verdict\"[^>]*>.*?</p>"_s, QRegularExpression::DotMatchesEverythingOption);
    QStringList found;
    for (const auto &match : verdictParagraph.globalMatch(BookPages::readPage(bookPageFor(card))))
        found.append(match.captured());

    // Comparing whole lists also catches a page that states its verdict twice.
    QVERIFY2(found == QStringList { expected },
        qPrintable(card.name + u": expected exactly one "_s + expected + u", found "_s
            + (found.isEmpty() ? u"none"_s : found.join(u" | "_s))));
}

void TestBookPages::cardEntriesAgreeWithTheMeanings_data()
{
    // The same rows, one for each card of the deck.
    cardPageVerdicts_data();
}

// The entry says in a line what the reading says at length: each of its two lines, counted as the
// verdict counts a meaning, gives the card's own answer for that way up. The entry keeps to a
// length the panel shows at a glance and ends with the way to the rest of the page.
void TestBookPages::cardEntriesAgreeWithTheMeanings()
{
    QFETCH(Card, card);
    const auto entry = CardEntry::fromPage(BookPages::readPage(bookPageFor(card)));
    const auto lines = entry.body.split(u'\n');
    // The last line must match word for word, with the curly apostrophe; changing the hint means
    // changing it on all card pages and here.
    QCOMPARE(lines.last(), u"Press W, or right-click here, to switch between this entry and the card’s whole page."_s);
    static const QRegularExpression space(u"\\s+"_s);
    // Counts the whole body, with the labels and the closing hint included, so the text proper has
    // fewer words than the limits suggest.
    const auto words = entry.body.split(space, Qt::SkipEmptyParts).size();
    QVERIFY2(words >= 40 && words <= 200, qPrintable(u"%1 words"_s.arg(words)));

    for (const bool reversed : { false, true }) {
        const auto label = reversed ? u"Reversed: "_s : u"Upright: "_s;
        QStringList found;
        for (const auto &line : lines) {
            if (line.startsWith(label))
                found.append(line.mid(label.size()));
        }
        // Has to come before first() below, which needs an entry in the list. It also rejects a
        // page with two lines for the same way up.
        QCOMPARE(found.size(), 1);
        // The label was cut off above, so its own word cannot sway the count; just the line's text
        // is judged, by the same rule as the card's meaning.
        QVERIFY2(answerForText(found.first(), reversed) == yesNoVerdict(card, reversed).answer,
            qPrintable(label + found.first() + u" → "_s + answerForText(found.first(), reversed)
                + u", the meaning → "_s + yesNoVerdict(card, reversed).answer));
    }
}

// The quick reference's phrases are too short to carry a verdict of their own, but none may
// lean the other way from the card's meaning.
void TestBookPages::quickReferenceLeansWithTheMeanings()
{
    const auto text = BookPages::readPage(bookFolder + u"/minor-quick-reference.html"_s);
    // Bound to the exact markup of a table row. A row written differently is not matched, and its
    // card then fails below for want of its two phrases.
    static const QRegularExpression row(u"<a href=\"([^\"]+)\">[^<]+</a></td><td valign=\"top\">"
                                        u"<font color=\"#1A5B2E\">▲</font> (.*?)<br>"
                                        u"<font color=\"#8B2525\">▼</font> (.*?)</td>"_s);
    QHash<QString, QStringList> phrasesByPage;
    // placeholder
    for (const auto &match : row.globalMatch(text))
        phrasesByPage.insert(match.captured(1), { match.captured(2), match.captured(3) });

    // A meaning that is neither Yes nor No has no opposite here. The lookup then gives an empty
    // string, and a phrase with any real answer passes.
    const QHash<QString, QString> opposite { { u"Yes"_s, u"No"_s }, { u"No"_s, u"Yes"_s } };
    int minors = 0;
    for (const auto &card : std::as_const(Deck::instance().cards)) {
        if (card.arcana == u"major"_s)
            continue;
        ++minors;
        // The row's link ties the phrases to the card: its target is compared with the file name
        // of the card's page, not with the name shown in the table.
        const auto phrases = phrasesByPage.value(QFileInfo(bookPageFor(card)).fileName());
        QCOMPARE(phrases.size(), 2);
        for (const bool reversed : { false, true }) {
            const auto &phrase = phrases.at(reversed ? 1 : 0);
            const auto meaning = yesNoVerdict(card, reversed).answer;
            // A phrase may come out undecided under a clear meaning; it fails when it says No
            // against Yes or Yes against No.
            QVERIFY2(answerForText(phrase, reversed) != opposite.value(meaning),
                qPrintable(card.name + u": "_s + phrase + u" against "_s + meaning));
        }
    }
    // The 78 cards less the 22 major ones. Should the arcana be misread and cards skipped, the
    // loop would pass without checking them, and this count would tell.
    QCOMPARE(minors, 56);
}

// The chapter names the positions as the reading does; a reworded position must reach the book.
void TestBookPages::celticCrossChapterQuotesTheReadingsPositions()
{
    const auto chapter = BookPages::readPage(bookFolder + u"/celtic-cross.html"_s);
    // Positions are numbered from 0, so 0 to 9 covers the ten cards of the spread.
    for (int i = 0; i < 10; ++i) {
        const auto position = celticCrossPosition(i);
        QVERIFY2(chapter.contains(position), qPrintable(position));
    }
}

void TestBookPages::quickReferenceLinksEveryMinorCard()
{
    // Compares file names, so the table has to link to the page that the program itself opens for
    // the card.
    const auto links = hrefsOf(BookPages::readPage(bookFolder + u"/minor-quick-reference.html"_s));
    for (const auto &card : std::as_const(Deck::instance().cards)) {
        if (card.arcana == u"major"_s)
            continue;
        const auto page = QFileInfo(bookPageFor(card)).fileName();
        QVERIFY2(links.contains(page), qPrintable(card.name + u" is missing"_s));
    }
}

// The worked readings show the program's own reading of fixed cards in shaded boxes. Each box is
// read back and must still be what the program writes for those cards, so that a changed meaning
// or rule cannot leave it stale. A box with the spread's title names its cards in their own
// lines; a box holding only the end of a long reading follows a table of positions naming them.
void TestBookPages::workedReadingsQuoteTheProgram()
{
    const auto chapter = BookPages::readPage(bookFolder + u"/worked-readings.html"_s);
    // A box is recognised by its background colour and ends at the first closing table tag, so it
    // cannot hold a table of its own.
    static const QRegularExpression box(u"<table[^>]*bgcolor=\"#EDE6D6\"[^>]*>(.*?)</table>"_s,
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression positionsTable(
        u"<table[^>]*cellpadding=\"3\"[^>]*>(.*?)</table>"_s,
        QRegularExpression::DotMatchesEverythingOption);
    // The second group is there only when "(R)" follows the link, and that alone marks the card as
    // reversed.
    static const QRegularExpression positionedCard(u"<a href=\"[^\"]*\">([^<]+)</a>( \\(R\\))?"_s);
    static const QRegularExpression reversedMark(u"\\s*\\(R\\)$"_s);
    // The document parts a card's name from its "(R)" by two fixed spaces, the plain text by one.
    const auto nonBlankLines = [](const QString &text) {
        QStringList lines;
        for (const auto &line : text.split(u'\n')) {
            // Blank lines go and runs of spaces shrink to one, so the comparison is about the
            // words and their order, not the spacing of either form.
            if (!line.trimmed().isEmpty())
                lines.append(line.simplified());
        }
        return lines;
    };
    // Counted because a change in the markup could make the pattern match nothing, and the loop
    // would then pass without comparing anything.
    int boxes = 0;
    for (const auto &match : box.globalMatch(chapter)) {
        ++boxes;
        QTextDocument document;
        // Going through a document drops the tags and decodes the references, which leaves text
        // comparable to the plain reading.
        document.setHtml(match.captured(1));
        const auto quoted = nonBlankLines(document.toPlainText());
        QVERIFY(!quoted.isEmpty());
        // Stays 0 when the first line is no spread's title, which marks a box that holds only the
        // end of a reading.
        int spreadSize = 0;
        for (int size : { 1, 3, 10 }) {
            if (quoted.first() == spreadTitle(size))
                spreadSize = size;
        }
        DealtCards dealt;
        if (spreadSize != 0) {
            for (const auto &line : quoted) {
                auto name = line;
                // Looked up before the mark is removed: "The Tower (R)" gives reversed and then
                // the name "The Tower".
                const bool reversed = name.contains(reversedMark);
                name.remove(reversedMark);
                // Every line is tried as a card's name. Titles, positions and meanings are no
                // names in the deck, give a card with an empty id and are passed over.
                if (const auto &card = deckCard(name); !card.id.isEmpty())
                    dealt.append({ card, reversed });
            }
        } else {
            // Each match overwrites the one before, so what remains is the last positions table
            // ahead of the box, the nearest one.
            QRegularExpressionMatch table;
            for (const auto &candidate :
                positionsTable.globalMatch(chapter.left(match.capturedStart())))
                table = candidate;
            QVERIFY2(table.hasMatch(), qPrintable(quoted.first()));
            for (const auto &row : positionedCard.globalMatch(table.captured(1))) {
                const auto &card = deckCard(row.captured(1));
                // Unlike the lines of a titled box, a link in the positions table must name a
                // card, so an unknown name is an error here.
                QVERIFY2(!card.id.isEmpty(), qPrintable(row.captured(1)));
                dealt.append({ card, row.hasCaptured(2) });
            }
            // No title gives the size, so the number of cards in the table does.
            spreadSize = int(dealt.size());
        }
        // For a titled box this catches a misspelt card: a spread of three with one name not found
        // has two cards and fails.
        QCOMPARE(dealt.size(), spreadSize);
        const auto written = nonBlankLines(readingText(spreadSize, dealt));
        // Keeps the start of the tail below from going negative when the box has more lines than
        // the program writes.
        QVERIFY(quoted.size() <= written.size());
        // The box must equal the end of the reading: 12 quoted lines of 40 written are compared
        // with those from index 28 on.
        QCOMPARE(quoted, written.mid(written.size() - quoted.size()));
    }
    QCOMPARE(boxes, 8);
}

// Pixmaps and the drawn document need a full GUI application, unlike the tests of the history and
// the navigator.
QTEST_MAIN(TestBookPages)
#include "tst_bookpages.moc"
