/*
 * Loads decks from small JSON files, and from the deck built into the program, then checks the
 * cards, the meanings and the exact log lines that come out. The tests share the one Deck
 * instance, so init() empties it before each test function and each data row. A typical test
 * writes a manifest into a temporary folder, with or without a meanings.json beside it, starts
 * capturing messages, calls load() and compares the result. Rules that need no file, such as the
 * path of the meanings or the search for the wheel card, are checked on static functions with data
 * rows.
 */
#include "deck/deck.h"
#include "testsupport.h"

#include <QDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The first card has no "suit" and no "rank", so the same manifest also shows that missing members
// load as empty strings.
const QByteArray goodManifest = R"({
  "id": "tiny", "name": "Tiny Deck", "version": "1", "aspect_ratio": 0.569,
  "sizes": ["512", "1024"], "format": "webp",
  "cards": [
    {"id": "00", "name": "The Fool", "arcana": "major", "file": "major_arcana/00.webp"},
    {"id": "cups_ace", "name": "Ace of Cups", "arcana": "minor", "suit": "cups",
     "rank": "ace", "file": "minor_arcana/cups/ace.webp"}
  ]
})";

// The keys are the card ids of goodManifest, which is how a meaning finds its card.
const QByteArray goodMeanings = R"({
  "00": {"upright": "Folly.", "reversed": "Care."},
  "cups_ace": {"upright": "Joy.", "reversed": "Grief."}
})";

} // namespace

class TestDeck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void loadsGoodManifest();
    void readsFieldsLeniently_data();
    void readsFieldsLeniently();
    void deckName_data();
    void deckName();
    void rejectsManifestThatIsNoObject_data();
    void rejectsManifestThatIsNoObject();
    void unreadableManifestWarns();
    void missingMeanings();
    void brokenMeaningsLogNothing();
    void meaningsPathRule_data();
    void meaningsPathRule();
    void manifestWithoutFolderLooksInsideItself();
    void reloadReplacesCardsAndMergesMeanings();
    void meaningLookupIsCaseSensitive();
    void shippedDeck();
    void wheelOfFortune_data();
    void wheelOfFortune();
    void wheelOfFortunePictureIsFoundQuietly();

private:
    // Whatever a test loads stays in this shared object until init() clears it.
    Deck &deck = Deck::instance();
};

// Loading merges meanings into those already held, so without this a count such as "2 meanings"
// would include entries left by an earlier test.
void TestDeck::init()
{
    deck.cards.clear();
    deck.meanings.clear();
    deck.name.clear();
}

void TestDeck::loadsGoodManifest()
{
    FakeApplicationDir dir;
    const auto path = dir.write(u"deck/manifest.json"_s, goodManifest);
    dir.write(u"deck/meanings.json"_s, goodMeanings);

    // Capturing starts after the files are written and just before the load, so the lines compared
    // below belong to the load.
    CapturedMessages log;
    QVERIFY(deck.load(path));
    QCOMPARE(deck.name, u"Tiny Deck"_s);
    QCOMPARE(deck.cards.size(), 2);
    const auto &fool = deck.cards.at(0);
    QCOMPARE(fool.id, u"00"_s);
    QCOMPARE(fool.name, u"The Fool"_s);
    QCOMPARE(fool.arcana, u"major"_s);
    QVERIFY(fool.suit.isEmpty());
    QVERIFY(fool.rank.isEmpty());
    QCOMPARE(fool.file, u"major_arcana/00.webp"_s);
    QCOMPARE(deck.cards.at(1).suit, u"cups"_s);
    QCOMPARE(deck.cards.at(1).rank, u"ace"_s);
    QVERIFY(deck.meaningFor(u"cups_ace"_s));
    QCOMPARE(deck.meaningFor(u"cups_ace"_s)->reversed, u"Grief."_s);

    // Comparing the whole list also proves that nothing else was logged at debug level.
    QCOMPARE(log.lines(QtDebugMsg),
        QStringList { u"[Deck] loaded 2 cards, 2 meanings from \"%1\""_s.arg(path) });
    QVERIFY(log.lines(QtWarningMsg).isEmpty());
}

void TestDeck::readsFieldsLeniently_data()
{
    // The element is one raw JSON value for the "cards" array; the fields are the six strings
    // expected from it, in the order id, name, arcana, suit, rank, file.
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QStringList>("fields");

    // An element that is no object is not skipped: it still becomes a card, with all six fields
    // empty.
    QTest::newRow("number element") << QByteArray("42") << QStringList(6);
    QTest::newRow("string element") << QByteArray("\"card\"") << QStringList(6);
    // Values of another type are not converted: the number 7 gives an empty id, not "7".
    QTest::newRow("non-string values")
        << QByteArray(R"({"id": 7, "name": true, "arcana": null, "suit": [], "rank": {},
                              "file": 1.5})")
        << QStringList(6);
    QTest::newRow("missing keys") << QByteArray(R"({"id": "x"})")
                                  << QStringList { u"x"_s, {}, {}, {}, {}, {} };
    // The arcana is neither checked nor lowercased, and an empty id does not drop the card.
    QTest::newRow("odd arcana kept") << QByteArray(R"({"id": "", "arcana": "MAJOR"})")
                                     << QStringList { {}, {}, u"MAJOR"_s, {}, {}, {} };
}

void TestDeck::readsFieldsLeniently()
{
    QFETCH(QByteArray, element);
    QFETCH(QStringList, fields);
    FakeApplicationDir dir;
    // The row "42" makes the file {"cards": [42]}, which must load as one card.
    const auto path = dir.write(u"m/manifest.json"_s, "{\"cards\": [" + element + "]}");
    QVERIFY(deck.load(path));
    QCOMPARE(deck.cards.size(), 1);
    const auto &card = deck.cards.first();
    QCOMPARE(
        (QStringList { card.id, card.name, card.arcana, card.suit, card.rank, card.file }), fields);
}

void TestDeck::deckName_data()
{
    QTest::addColumn<QByteArray>("nameMember");
    QTest::addColumn<QString>("expected");
    // The member brings its own trailing comma because "cards" follows it directly; the row
    // without a name then leaves valid JSON too.
    QTest::newRow("given") << QByteArray(R"("name": "Other",)") << u"Other"_s;
    QTest::newRow("missing") << QByteArray() << u"Rider-Veyle-Ostry"_s;
    // A name that is no string counts as missing and gets the same default, rather than "12".
    QTest::newRow("number") << QByteArray(R"("name": 12,)") << u"Rider-Veyle-Ostry"_s;
}

void TestDeck::deckName()
{
    QFETCH(QByteArray, nameMember);
    QFETCH(QString, expected);
    FakeApplicationDir dir;
    const auto path = dir.write(u"m/manifest.json"_s, "{" + nameMember + R"("cards": [{}]})");
    QVERIFY(deck.load(path));
    QCOMPARE(deck.name, expected);
}

void TestDeck::rejectsManifestThatIsNoObject_data()
{
    QTest::addColumn<QByteArray>("contents");
    // Three ways to have no root object: text that does not parse, valid JSON with another root,
    // and no text at all.
    QTest::newRow("malformed") << QByteArray("{\"cards\": [");
    QTest::newRow("array") << QByteArray("[1, 2]");
    QTest::newRow("empty file") << QByteArray();
}

void TestDeck::rejectsManifestThatIsNoObject()
{
    QFETCH(QByteArray, contents);
    // A card placed here beforehand shows that a refused manifest leaves the deck as it was
    // instead of emptying it first.
    deck.cards.append(Card { u"keep"_s, {}, {}, {}, {}, {} });
    FakeApplicationDir dir;
    const auto path = dir.write(u"m/manifest.json"_s, contents);
    CapturedMessages log;
    QVERIFY(!deck.load(path));
    QCOMPARE(deck.cards.size(), 1);
    QCOMPARE(deck.cards.first().id, u"keep"_s);
    // A manifest that was read but refused is reported by the return value alone, unlike one that
    // cannot be opened, which warns.
    QVERIFY(log.all().isEmpty());
}

void TestDeck::unreadableManifestWarns()
{
    FakeApplicationDir dir;
    // The folder "nowhere" is never created, so opening the file fails before there is anything to
    // parse.
    const auto path = dir.path() + u"/nowhere/manifest.json"_s;
    CapturedMessages log;
    QVERIFY(!deck.load(path));
    QCOMPARE(log.lines(QtWarningMsg), QStringList { u"open manifest \"%1\""_s.arg(path) });
}

// Meanings are optional: the load succeeds without them, says where it looked, and leaves the
// meanings count out of its closing line.
void TestDeck::missingMeanings()
{
    FakeApplicationDir dir;
    const auto path = dir.write(u"m/manifest.json"_s, goodManifest);
    CapturedMessages log;
    QVERIFY(deck.load(path));
    QCOMPARE(deck.cards.size(), 2);
    QVERIFY(deck.meanings.isEmpty());
    const auto meaningsPath = dir.path() + u"/m/meanings.json"_s;
    QCOMPARE(log.lines(QtDebugMsg),
        (QStringList { u"[Deck] no meanings.json at \"%1\""_s.arg(meaningsPath),
            u"[Deck] loaded 2 cards from \"%1\""_s.arg(path) }));
}

// Broken meanings do not fail the load either, but here even the "loaded 2 cards" line is absent,
// which sets this case apart from a missing file.
void TestDeck::brokenMeaningsLogNothing()
{
    FakeApplicationDir dir;
    const auto path = dir.write(u"m/manifest.json"_s, goodManifest);
    dir.write(u"m/meanings.json"_s, "{ not json");
    CapturedMessages log;
    QVERIFY(deck.load(path));
    QCOMPARE(deck.cards.size(), 2);
    QVERIFY(deck.meanings.isEmpty());
    QVERIFY(log.all().isEmpty());
}

void TestDeck::meaningsPathRule_data()
{
    QTest::addColumn<QString>("manifest");
    QTest::addColumn<QString>("meanings");
    // The file name after the last slash is replaced by meanings.json.
    QTest::newRow("in a folder") << u"/tmp/a/b/manifest.json"_s << u"/tmp/a/b/meanings.json"_s;
    // With no folder part to keep, the whole manifest path is treated as the folder. A slash at
    // the very start counts as no folder too, as the next row shows.
    QTest::newRow("no slash") << u"manifest.json"_s << u"manifest.json/meanings.json"_s;
    QTest::newRow("only a leading slash")
        << u"/manifest.json"_s << u"/manifest.json/meanings.json"_s;
}

void TestDeck::meaningsPathRule()
{
    QFETCH(QString, manifest);
    QFETCH(QString, meanings);
    QCOMPARE(Deck::meaningsPathFor(manifest), meanings);
}

void TestDeck::manifestWithoutFolderLooksInsideItself()
{
    FakeApplicationDir dir;
    dir.write(u"manifest.json"_s, goodManifest);
    // The relative path below needs the temporary folder as current directory. That setting
    // belongs to the whole process, so it is put back before the final comparison.
    const auto previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    CapturedMessages log;
    QVERIFY(deck.load(u"manifest.json"_s));
    QDir::setCurrent(previous);
    // value(0) gives an empty string when nothing was logged, so the comparison fails cleanly
    // instead of reading past the end of the list.
    QCOMPARE(log.lines(QtDebugMsg).value(0),
        u"[Deck] no meanings.json at \"manifest.json/meanings.json\""_s);
}

void TestDeck::reloadReplacesCardsAndMergesMeanings()
{
    FakeApplicationDir dir;
    const auto first = dir.write(u"a/manifest.json"_s, goodManifest);
    dir.write(u"a/meanings.json"_s, goodMeanings);
    QVERIFY(deck.load(first));

    const auto second
        = dir.write(u"b/manifest.json"_s, R"({"cards": [{"id": "21", "name": "The World"}]})");
    // This file adds "21" and overwrites "00" with a value that is no object; "cups_ace" is not
    // mentioned and has to survive from the first load.
    dir.write(u"b/meanings.json"_s, R"({"21": {"upright": "Triumph."}, "00": 5})");
    CapturedMessages log;
    QVERIFY(deck.load(second));
    QCOMPARE(deck.cards.size(), 1);
    QCOMPARE(deck.cards.first().id, u"21"_s);
    // Two entries from the first load plus "21" make three, since "00" is replaced and not added.
    // The cards went from two to one, so meanings can outlast their cards.
    QCOMPARE(deck.meanings.size(), 3);
    QCOMPARE(deck.meaningFor(u"cups_ace"_s)->upright, u"Joy."_s);
    // A value that is no object still makes an entry, with both texts empty.
    QVERIFY(deck.meaningFor(u"00"_s));
    QVERIFY(deck.meaningFor(u"00"_s)->upright.isEmpty());
    QCOMPARE(deck.meaningFor(u"21"_s)->upright, u"Triumph."_s);
    QVERIFY(deck.meaningFor(u"21"_s)->reversed.isEmpty());
    // The count logged is the merged total of 3, not the 2 entries in the second file.
    QCOMPARE(log.lines(QtDebugMsg),
        QStringList { u"[Deck] loaded 1 cards, 3 meanings from \"%1\""_s.arg(second) });
}

void TestDeck::meaningLookupIsCaseSensitive()
{
    // The entry is inserted directly, so this tests the lookup alone, without any reading of
    // files.
    deck.meanings.insert(u"cups_ace"_s, CardMeaning { u"Joy."_s, {} });
    QVERIFY(deck.meaningFor(u"cups_ace"_s));
    QVERIFY(!deck.meaningFor(u"Cups_Ace"_s));
}

void TestDeck::shippedDeck()
{
    // The path comes back through the argument, and the return value tells whether a manifest was
    // found.
    QString found;
    QVERIFY(Deck::findManifest(found));
    QCOMPARE(found, u":/cards/rider-veyle-ostry/manifest.json"_s);

    CapturedMessages log;
    // With an empty path the load finds the manifest itself; the log line checked below names the
    // same resource as findManifest().
    QVERIFY(deck.load(QString()));
    QCOMPARE(deck.cards.size(), 78);
    QCOMPARE(deck.meanings.size(), 78);
    // These positions pin the order of the deck: ids "00" to "21" stand at 0 to 21, the minor
    // cards begin at 22, and the last card is at 77.
    QCOMPARE(deck.cards.at(0).id, u"00"_s);
    QCOMPARE(deck.cards.at(21).id, u"21"_s);
    QCOMPARE(deck.cards.at(22).id, u"wands_ace"_s);
    QCOMPARE(deck.cards.at(77).name, u"King of Pentacles"_s);
    // Equal counts of 78 would not show that the ids match, so each card looks up its own meaning,
    // and a failure names the card.
    for (const auto &card : std::as_const(deck.cards))
        QVERIFY2(deck.meaningFor(card.id), qPrintable(card.id));
    QCOMPARE(log.lines(QtDebugMsg),
        QStringList { u"[Deck] loaded 78 cards, 78 meanings from "
                      u"\":/cards/rider-veyle-ostry/manifest.json\""_s });
    QVERIFY(log.lines(QtWarningMsg).isEmpty());
}

void TestDeck::wheelOfFortune_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("names");
    // The expected position in the list, with -1 standing for no wheel found.
    QTest::addColumn<int>("wheel");
    QTest::newRow("by id") << QStringList { u"00"_s, u"10"_s } << QStringList { u"A"_s, u"B"_s }
                           << 1;
    // The name needs to contain the word only, in any case; the id "x" plays no part in this
    // match.
    QTest::newRow("by name, any case")
        << QStringList { u"00"_s, u"x"_s } << QStringList { u"A"_s, u"the WHEEL"_s } << 1;
    // Position 0 matches by id and position 1 by name; the earlier one wins, whichever way it
    // matched.
    QTest::newRow("the first of two")
        << QStringList { u"10"_s, u"w"_s } << QStringList { u"A"_s, u"Wheel"_s } << 0;
    QTest::newRow("none") << QStringList { u"00"_s } << QStringList { u"The Fool"_s } << -1;
}

void TestDeck::wheelOfFortune()
{
    QFETCH(QStringList, ids);
    QFETCH(QStringList, names);
    QFETCH(int, wheel);
    QList<Card> cards;
    for (int i = 0; i < ids.size(); ++i)
        cards.append(Card { ids.at(i), names.at(i), {}, {}, {}, {} });
    // The result points into the list passed in, so subtracting the start of its data gives the
    // position, and the list has to stay unchanged until then.
    const auto *found = Deck::wheelOfFortune(cards);
    QCOMPARE(found ? int(found - cards.constData()) : -1, wheel);
}

// Start-up reads it before the deck is loaded: it must be the picture the loaded deck shows,
// and leave the deck's one log line to the load.
void TestDeck::wheelOfFortunePictureIsFoundQuietly()
{
    CapturedMessages log;
    const auto picture = Deck::wheelOfFortunePicture();
    // Checked before the load below, which logs a line of its own.
    QVERIFY(log.lines(QtDebugMsg).isEmpty() && log.lines(QtWarningMsg).isEmpty());
    QVERIFY(deck.load(QString()));
    // Dereferencing the result relies on the shipped deck holding a wheel card.
    QCOMPARE(picture, Deck::imagePathFor(*Deck::wheelOfFortune(deck.cards)));
    QCOMPARE(picture, u":/cards/rider-veyle-ostry/1024/major_arcana/10.webp"_s);
}

QTEST_GUILESS_MAIN(TestDeck)
#include "tst_deck.moc"
