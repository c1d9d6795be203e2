/*
 * Checks the text that a tarot deal is turned into: the yes/no verdict, the spread summary and
 * reading, the HTML document, its plain-text twin, and the names and descriptions of positions.
 * The functions under test take dealt cards but no meanings, which they look up in the shared
 * Deck. So init() refills that deck with a small fixture before each run, and some tests insert
 * one more card of their own. Most expectations are whole strings, so a changed word, dash or line
 * feed fails here. The last test loads the real deck instead and checks how its texts score.
 */
#include "deck/deck.h"
#include "reading/cardposition.h"
#include "reading/readingcontext.h"
#include "reading/readingdocument.h"
#include "reading/readingtext.h"
#include "reading/spreadsummary.h"
#include "reading/yesnoverdict.h"
#include "testsupport.h"

#include <QDateTime>
#include <QMap>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Makes DealtCard known to Qt's meta-type system, through which addColumn() and QFETCH pass the
// single card of cardInSpread. It stands at global scope because the macro specialises a Qt
// template, which cannot be done from inside the unnamed namespace below.
Q_DECLARE_METATYPE(DealtCard)

namespace {

// Fills Card by position: id, name, arcana, suit, then two fields left empty. The values are
// QStrings throughout, so a reordered Card would still compile here and put text in the wrong
// field.
Card major(const QString &id, const QString &name)
{
    return Card { id, name, u"major"_s, QString(), QString(), QString() };
}

// Same field order as major(), with the suit given. The suit is plain text and is passed on as
// written, which lets dominantSuit use spellings that the fixture cards do not have.
Card minor(const QString &id, const QString &name, const QString &suit)
{
    return Card { id, name, u"minor"_s, suit, QString(), QString() };
}

// The fixture deck: every card but the "no meaning" ones gets a meaning in init().
const Card fool = major(u"t-fool"_s, u"The Fool"_s);
const Card magician = major(u"t-magician"_s, u"The Magician"_s);
const Card priestess = major(u"t-priestess"_s, u"The High Priestess"_s);
const Card star = major(u"t-star"_s, u"The Star"_s);
const Card aceOfCups = minor(u"t-cups-1"_s, u"Ace of Cups"_s, u"cups"_s);
const Card twoOfCups = minor(u"t-cups-2"_s, u"Two of Cups"_s, u"cups"_s);
const Card aceOfSwords = minor(u"t-swords-1"_s, u"Ace of Swords"_s, u"swords"_s);
const Card twoOfSwords = minor(u"t-swords-2"_s, u"Two of Swords"_s, u"swords"_s);
const Card aceOfWands = minor(u"t-wands-1"_s, u"Ace of Wands"_s, u"wands"_s);
const Card aceOfPentacles = minor(u"t-pentacles-1"_s, u"Ace of Pentacles"_s, u"pentacles"_s);
// No meanings for these.
const Card twoOfWands = minor(u"t-wands-2"_s, u"Two of Wands"_s, u"wands"_s);
const Card threeOfWands = minor(u"t-wands-3"_s, u"Three of Wands"_s, u"wands"_s);
const Card threeOfSwords = minor(u"t-swords-3"_s, u"Three of Swords"_s, u"swords"_s);

// The second field is the reversed flag, so false is an upright card and the reading shows its
// name without "(R)".
DealtCard up(const Card &card)
{
    return DealtCard { card, false };
}

DealtCard down(const Card &card)
{
    return DealtCard { card, true };
}

// Ten cards, four Majors, two Cups tied with two Swords, three reversed.
DealtCards cupsAndSwordsTied()
{
    // Cups lie at indices 0 and 4, Swords at 1 and 6, one Wand at 3 and one Pentacle at 8, which
    // gives the "2/6 minors" expected below. Indices 1, 4 and 7 are reversed. Moving a card
    // changes its position phrase as well as the counts.
    return { up(aceOfCups), down(aceOfSwords), up(fool), up(aceOfWands), down(twoOfCups),
        up(magician), up(twoOfSwords), down(priestess), up(aceOfPentacles), up(star) };
}

// Ten cards, one Major, three Swords tied with three Wands, one reversed, three without meaning.
DealtCards swordsAndWandsTied()
{
    // Wands lie at indices 0, 3 and 6 and Swords at 1, 4 and 8, so the tie is 3 to 3 of 9 Minors.
    // A Wand is dealt first on purpose: the expected winner is Swords, which shows that deal order
    // does not settle a tie. The cards at 3, 6 and 8 have no meaning.
    return { down(aceOfWands), up(aceOfSwords), up(aceOfCups), up(twoOfWands), up(twoOfSwords),
        up(fool), up(threeOfWands), up(twoOfCups), up(threeOfSwords), up(aceOfPentacles) };
}

// The exact start of the document, line feed included. yesNoDocument, timelineDocument and
// celticCrossDocument build on it, so a changed colour or attribute has to be changed here once.
const QString documentHead
    = u"<!DOCTYPE html><html><body bgcolor=\"#F7F5F0\" text=\"#333333\" link=\"#2B5DB7\">\n"_s;

// Puts the meaning in as it stands, without escaping. A caller whose text holds markup signs must
// pass it already escaped, as documentEscapesDeckText_data does.
QString uprightLine(const QString &meaning)
{
    return u"<p><b><font color=\"#1A5B2E\">Upright —</font></b> "_s + meaning + u"</p>\n"_s;
}

QString reversedLine(const QString &meaning)
{
    return u"<p><b><font color=\"#8B2525\">Reversed —</font></b> "_s + meaning + u"</p>\n"_s;
}

} // namespace

// Qt Test runs the private slots in the order they are declared here. A slot whose name ends in
// _data fills the table for the slot of the same name, which then runs once per row. Several slots
// share their name with the free function they test, so inside the class that function needs a
// leading "::".
class TestReading : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void keptReadingIsHeaded_data();
    void keptReadingIsHeaded();

    void verdict_data();
    void verdict();
    void verdictWithoutMeaning_data();
    void verdictWithoutMeaning();

    void summaryAndReading_data();
    void summaryAndReading();
    void dominantSuit_data();
    void dominantSuit();
    void ordinalsAndPhrases_data();
    void ordinalsAndPhrases();
    void gist_data();
    void gist();
    void sentenceIsFilledInOnePass();

    void yesNoDocument();
    void timelineDocument();
    void celticCrossDocument();
    void documentEscapesDeckText_data();
    void documentEscapesDeckText();
    void cardWithoutMeaningHasNoMeaningLine();
    void htmlEscaped_data();
    void htmlEscaped();
    void htmlParagraphs_data();
    void htmlParagraphs();
    void celticCrossPositionOutOfRange_data();
    void celticCrossPositionOutOfRange();

    void plainText_data();
    void plainText();
    void plainTextIsNotEscaped();
    void celticCrossPlainText();
    void positionNames_data();
    void positionNames();
    void cardInSpread_data();
    void cardInSpread();

    void shippedMeanings();

private:
    // The one Deck that the functions under test read as well. Writing to it is the only way the
    // tests hand them a meaning, and whatever a test leaves there stays until init() runs again.
    Deck &deck = Deck::instance();
};

// Runs before each test and before each row of a data-driven test, so a meaning inserted for one
// row is gone in the next. A _data slot runs ahead of the init() calls for its rows, so a meaning
// must be inserted in the test itself, not in its _data slot. The card list stays empty, since the
// tests that use the fixture pass their cards in directly.
void TestReading::init()
{
    deck.cards.clear();
    deck.meanings.clear();
    const QMap<QString, CardMeaning> fixture {
        { fool.id,
            { u"Folly, mania, frenzy. A reckless step."_s, u"Carelessness, hesitation."_s } },
        { magician.id, { u"Skill, will, power."_s, u"Trickery and delay."_s } },
        { priestess.id, { u"Secrets, hidden knowledge."_s, u"Surface knowledge, conceit."_s } },
        { star.id, { u"Hope, faith, bright prospects."_s, u"Doubt, dimmed hopes."_s } },
        { aceOfCups.id, { u"Joy, love, abundance."_s, u"Grief, emptiness."_s } },
        { twoOfCups.id, { u"Harmony, friendship."_s, u"Discord, parting."_s } },
        { aceOfSwords.id, { u"Triumph of the mind."_s, u"Confusion, force misused."_s } },
        { twoOfSwords.id, { u"Balance, a truce, stalemate."_s, u"Release, deceit exposed."_s } },
        { aceOfWands.id, { u"Creation, a beginning."_s, u"Delay, false starts."_s } },
        { aceOfPentacles.id, { u"Prosperity, gain."_s, u"Greed, lost wealth."_s } },
    };
    deck.meanings = fixture;
}

// A verdict counts the listed favourable and adverse words in the text, adds one point for the
// card's orientation, and needs a lead of two for a clear answer. The row names give the counts
// before that point and the reasons give them after it. Thus "upright 2:1" becomes 3 vs 1 and is a
// yes, while "upright 1:1" becomes 2 vs 1 and stays a maybe.
void TestReading::verdict_data()
{
    QTest::addColumn<QString>("upright");
    QTest::addColumn<QString>("reversedText");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("reason");

    // Takes the favourable count first, while the next helper takes the adverse count first: a
    // clear answer names the winning side's count before the other.
    const auto yes = [](const QString &side, int f, int a) {
        return u"The card’s %1 meaning leans favourable (%2 vs %3) — a clear yes."_s.arg(side)
            .arg(f)
            .arg(a);
    };
    const auto no = [](const QString &side, int a, int f) {
        return u"The card’s %1 meaning leans adverse (%2 vs %3) — a clear no."_s.arg(side)
            .arg(a)
            .arg(f);
    };
    // A maybe names the favourable count first even when it is the smaller one, as in "1 vs 2",
    // and does not mention the orientation.
    const auto maybe = [](int f, int a) {
        return u"Favourable and adverse elements are nearly balanced (%1 vs %2) — treat as "
               u"conditional."_s.arg(f)
                   .arg(a);
    };
    const auto noSignal = u"The card carries no clear yes/no signal — read as open."_s;
    const auto upright = u"upright"_s;
    const auto reversed = u"reversed"_s;
    const QString none;

    // Upright: the orientation point goes to the favourable side.
    QTest::newRow("upright 1:0 is yes")
        << u"Love."_s << none << false << u"Yes"_s << yes(upright, 2, 0);
    QTest::newRow("upright 2:1 is yes")
        << u"Joy, peace, grief."_s << none << false << u"Yes"_s << yes(upright, 3, 1);
    QTest::newRow("upright 1:1 is maybe")
        << u"Love and loss."_s << none << false << u"Maybe"_s << maybe(2, 1);
    // Here the adverse side leads, but only by one: the upright point turns 0:2 into 1 vs 2. It
    // takes a third adverse word, as in the next row, to reach 1 vs 3 and a no.
    QTest::newRow("upright 0:2 is maybe")
        << u"Loss and ruin."_s << none << false << u"Maybe"_s << maybe(1, 2);
    QTest::newRow("upright 0:3 is no")
        << u"Folly, mania, frenzy."_s << none << false << u"No"_s << no(upright, 3, 1);
    // Both counts are above zero and the lead is exactly two: one favourable word plus the point
    // against four adverse words gives 4 vs 2. The answer hangs on the difference, not on one side
    // being empty.
    QTest::newRow("upright 1:4 is no")
        << u"Hope amid loss, ruin, pain, grief."_s << none << false << u"No"_s << no(upright, 4, 2);
    // Reversed: the point goes to the adverse side.
    QTest::newRow("reversed 3:0 is yes")
        << none << u"Joy, love, peace."_s << true << u"Yes"_s << yes(reversed, 3, 1);
    QTest::newRow("reversed 2:0 is maybe")
        << none << u"Joy and love."_s << true << u"Maybe"_s << maybe(2, 1);
    QTest::newRow("reversed 1:1 is maybe")
        << none << u"Love and loss."_s << true << u"Maybe"_s << maybe(1, 2);
    // One adverse word is enough when reversed, since the point makes it 0 vs 2. The same text
    // upright is 1 vs 1 and only a maybe, as the "mixed case" row shows.
    QTest::newRow("reversed 0:1 is no")
        << none << u"Loss."_s << true << u"No"_s << no(reversed, 2, 0);
    QTest::newRow("reversed 1:2 is no")
        << none << u"Love, loss, ruin."_s << true << u"No"_s << no(reversed, 3, 1);
    // Only the text of the card's own orientation is scored.
    QTest::newRow("upright ignores reversed text")
        << u"Riot."_s << u"Joy."_s << false << u"Unknown"_s << noSignal;
    // "Joy" is a listed word, but it stands on the upright side and the card is reversed. If both
    // sides were scored, the count would not be zero and the answer would not be Unknown.
    QTest::newRow("reversed ignores upright text")
        << u"Joy."_s << u"Riot."_s << true << u"Unknown"_s << noSignal;
    // The no-signal test uses the counts before the orientation point.
    QTest::newRow("no listed word")
        << u"Riot, quarrel, dispute."_s << none << false << u"Unknown"_s << noSignal;
    // A reversed card with no text would come to 0 vs 1 with its point. It must still be Unknown
    // rather than Maybe, which is why the test for no signal has to come before the point is
    // added.
    QTest::newRow("empty text") << none << none << true << u"Unknown"_s << noSignal;
    // Plain substring test, no word boundaries.
    QTest::newRow("good in goodness")
        << u"Goodness."_s << none << false << u"Yes"_s << yes(upright, 2, 0);
    // The match falls inside a longer word, and it weighs as much as a whole word: one hit plus
    // the upright point gives 2 vs 0.
    QTest::newRow("gain in again")
        << u"Once again."_s << none << false << u"Yes"_s << yes(upright, 2, 0);
    QTest::newRow("vice in service") << u"Service."_s << none << false << u"Maybe"_s << maybe(1, 1);
    // One word scores on both sides here, so the count is 1:1 before the upright point and 2 vs 1
    // after it.
    QTest::newRow("dishonest counts both sides")
        << u"Dishonest."_s << none << false << u"Maybe"_s << maybe(2, 1);
    // A listed word scores for being present, not for how often it occurs. Counting the four hits
    // would give 5 vs 0 in the reason instead of 2 vs 0.
    QTest::newRow("word counted once")
        << u"Love, love, love and more love."_s << none << false << u"Yes"_s << yes(upright, 2, 0);
    QTest::newRow("upper case") << none << u"POWER, JOY, WISDOM."_s << true << u"Yes"_s
                                << yes(reversed, 3, 1);
    QTest::newRow("mixed case") << u"LoSs."_s << none << false << u"Maybe"_s << maybe(1, 1);
}

void TestReading::verdict()
{
    QFETCH(QString, upright);
    QFETCH(QString, reversedText);
    QFETCH(bool, reversed);
    QFETCH(QString, answer);
    QFETCH(QString, reason);

    // The id is not in the fixture, so the row's two texts are the only meaning the verdict can
    // find. The suit passed below is only there to complete the card.
    deck.meanings.insert(u"t-card"_s, { upright, reversedText });
    const auto verdict = yesNoVerdict(minor(u"t-card"_s, u"Card"_s, u"cups"_s), reversed);
    QCOMPARE(verdict.answer, answer);
    QCOMPARE(verdict.reason, reason);
}

void TestReading::verdictWithoutMeaning_data()
{
    QTest::addColumn<bool>("reversed");
    QTest::newRow("upright") << false;
    QTest::newRow("reversed") << true;
}

void TestReading::verdictWithoutMeaning()
{
    QFETCH(bool, reversed);
    // The id lookup is exact: a differently-cased id is another card.
    deck.meanings.insert(u"T-CARD"_s, { u"Joy."_s, u"Joy."_s });
    // A lookup that ignored case would find "Joy." and give Yes upright or Maybe reversed. The
    // reason is compared too, because a text without listed words is also Unknown but has a
    // different reason.
    const auto verdict = yesNoVerdict(minor(u"t-card"_s, u"Card"_s, u"cups"_s), reversed);
    QCOMPARE(verdict.answer, u"Unknown"_s);
    QCOMPARE(verdict.reason, u"No Veyle meaning found — the answer is unknown."_s);
}

// Gives each deal both its summary and its reading, because the two must agree on the same counts.
// In both texts the remarks come in a fixed order and are left out when they do not apply. The
// summary puts the suit before the Majors, while the reading's closing line names it after the
// Majors and the reversals.
void TestReading::summaryAndReading_data()
{
    QTest::addColumn<DealtCards>("cards");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("reading");

    // One Major out of one card also satisfies "one Major", but the wording for a spread made up
    // of Majors takes precedence. The count line says "1 cards": there is no singular form.
    QTest::newRow("one Major upright")
        << DealtCards { up(fool) }
        << u"1 cards · 1 Major, 0 Minor\n"
           u"All Major — an archetypal juncture; a life-chapter turn.\n"_s
        << u"The first card, The Fool as the answer, folly, mania, frenzy.\n"
           u"As a whole the spread is entirely Major Arcana — an archetypal juncture.\n"_s;

    // With its only card reversed the spread counts as all reversed. A single card gets no advice
    // about deal order, and its one Minor does not make a dominant suit.
    QTest::newRow("one Minor reversed")
        << DealtCards { down(aceOfCups) }
        << u"1 cards · 0 Major, 1 Minor · 1 reversed\n"
           u"No Majors — practical, day-to-day matter.\n"
           u"All reversed — interiorised, delayed expression.\n"_s
        << u"The first card, Ace of Cups (R) as the answer, grief, emptiness.\n"
           u"Overall the matter is practical, day-to-day. Every card is reversed, suggesting "
           u"an interiorised reading.\n"_s;

    // A single reversed card among several appears in the count line but brings no cross-currents
    // remark, in the summary or in the reading. Cups and Swords occur once each, so no suit is
    // named.
    QTest::newRow("timeline, middle reversed")
        << DealtCards { up(magician), down(aceOfCups), up(twoOfSwords) }
        << u"3 cards · 1 Major, 2 Minor · 1 reversed\n"
           u"One Major colours an otherwise practical matter.\n"
           u"Read cards in deal order as a sequence — meanings are modified by place.\n"_s
        << u"The first card, The Magician in the Past, skill, will, power.\n"
           u"The second, Ace of Cups (R) in the Present, grief, emptiness.\n"
           u"And the third, Two of Swords in the Future, balance, a truce, stalemate.\n"
           u"Overall a single Major colours an otherwise practical matter. Read the cards in "
           u"order — their meanings are coloured by neighbours.\n"_s;

    // Ten cards bring the ten position phrases into use, with "And the" before the last ordinal.
    // The tie of two Cups and two Swords goes to Cups, and four Majors among ten cards are called
    // a strong current.
    QTest::newRow("ten, Cups tied with Swords")
        << cupsAndSwordsTied()
        << u"10 cards · 4 Major, 6 Minor · 3 reversed\n"
           u"Dominant suit: Cups — emotions, relationships (2/6 minors).\n"
           u"Strong archetypal current; the Minors ground it in daily circumstance.\n"
           u"3 reversed — cross-currents to examine.\n"
           u"Read cards in deal order as a sequence — meanings are modified by place.\n"_s
        << u"The first card, Ace of Cups covering the present, joy, love, abundance.\n"
           u"The second, Ace of Swords (R) crossing it, confusion, force misused.\n"
           u"The third, The Fool crowning it, folly, mania, frenzy.\n"
           u"The fourth, Ace of Wands beneath it, creation, a beginning.\n"
           u"The fifth, Two of Cups (R) behind it, discord, parting.\n"
           u"The sixth, The Magician before it, skill, will, power.\n"
           u"The seventh, Two of Swords as Himself, balance, a truce, stalemate.\n"
           u"The eighth, The High Priestess (R) as His house, surface knowledge, conceit.\n"
           u"The ninth, Ace of Pentacles as hopes or fears, prosperity, gain.\n"
           u"And the tenth, The Star as What will come, hope, faith, bright prospects.\n"
           u"Overall the spread carries a strong archetypal current, the Minors grounding it. "
           u"With 3 cards reversed, there are cross-currents to read carefully. Cups is the "
           u"dominant suit. Read the cards in order — their meanings are coloured by "
           u"neighbours.\n"_s;

    // The cards without a meaning show their own name in lower case where the meaning would stand,
    // as in "Two of Wands beneath it, two of wands."
    QTest::newRow("ten, Swords tied with Wands")
        << swordsAndWandsTied()
        << u"10 cards · 1 Major, 9 Minor · 1 reversed\n"
           u"Dominant suit: Swords — conflict, intellect (3/9 minors).\n"
           u"One Major colours an otherwise practical matter.\n"
           u"Read cards in deal order as a sequence — meanings are modified by place.\n"_s
        << u"The first card, Ace of Wands (R) covering the present, delay, false starts.\n"
           u"The second, Ace of Swords crossing it, triumph of the mind.\n"
           u"The third, Ace of Cups crowning it, joy, love, abundance.\n"
           u"The fourth, Two of Wands beneath it, two of wands.\n"
           u"The fifth, Two of Swords behind it, balance, a truce, stalemate.\n"
           u"The sixth, The Fool before it, folly, mania, frenzy.\n"
           u"The seventh, Three of Wands as Himself, three of wands.\n"
           u"The eighth, Two of Cups as His house, harmony, friendship.\n"
           u"The ninth, Three of Swords as hopes or fears, three of swords.\n"
           u"And the tenth, Ace of Pentacles as What will come, prosperity, gain.\n"
           u"Overall a single Major colours an otherwise practical matter. Swords is the "
           u"dominant suit. Read the cards in order — their meanings are coloured by "
           u"neighbours.\n"_s;

    // Two of three cards reversed is enough for the cross-currents remark, which carries the
    // number. With no Minors there is no suit line at all.
    QTest::newRow("all Majors, two reversed")
        << DealtCards { down(star), up(fool), down(priestess) }
        << u"3 cards · 3 Major, 0 Minor · 2 reversed\n"
           u"All Major — an archetypal juncture; a life-chapter turn.\n"
           u"2 reversed — cross-currents to examine.\n"
           u"Read cards in deal order as a sequence — meanings are modified by place.\n"_s
        << u"The first card, The Star (R) in the Past, doubt, dimmed hopes.\n"
           u"The second, The Fool in the Present, folly, mania, frenzy.\n"
           u"And the third, The High Priestess (R) in the Future, surface knowledge, "
           u"conceit.\n"
           u"As a whole the spread is entirely Major Arcana — an archetypal juncture. With 2 "
           u"cards reversed, there are cross-currents to read carefully. Read the cards in "
           u"order — their meanings are coloured by neighbours.\n"_s;

    // The suit share is taken over the Minors, not the whole spread, so two Cups beside one Major
    // give 2/2 and not 2/3.
    QTest::newRow("all reversed")
        << DealtCards { down(fool), down(aceOfCups), down(twoOfCups) }
        << u"3 cards · 1 Major, 2 Minor · 3 reversed\n"
           u"Dominant suit: Cups — emotions, relationships (2/2 minors).\n"
           u"One Major colours an otherwise practical matter.\n"
           u"All reversed — interiorised, delayed expression.\n"
           u"Read cards in deal order as a sequence — meanings are modified by place.\n"_s
        << u"The first card, The Fool (R) in the Past, carelessness, hesitation.\n"
           u"The second, Ace of Cups (R) in the Present, grief, emptiness.\n"
           u"And the third, Two of Cups (R) in the Future, discord, parting.\n"
           u"Overall a single Major colours an otherwise practical matter. Every card is "
           u"reversed, suggesting an interiorised reading. Cups is the dominant suit. Read "
           u"the cards in order — their meanings are coloured by neighbours.\n"_s;
}

void TestReading::summaryAndReading()
{
    QFETCH(DealtCards, cards);
    QFETCH(QString, summary);
    QFETCH(QString, reading);

    QCOMPARE(spreadSummary(cards), summary);
    QCOMPARE(spreadReading(cards), reading);
}

// A suit has to occur at least twice to be dominant, and the highest count wins. The tied rows
// agree with the alphabetical order of the suit texts: Cups before Swords, Pentacles before
// Swords, Swords before Wands.
void TestReading::dominantSuit_data()
{
    QTest::addColumn<QStringList>("suits");
    QTest::addColumn<QString>("summaryLine");
    QTest::addColumn<QString>("readingSentence");

    QTest::newRow("Cups before Swords")
        << QStringList { u"swords"_s, u"cups"_s, u"swords"_s, u"cups"_s }
        << u"Dominant suit: Cups — emotions, relationships (2/4 minors)."_s
        << u"Cups is the dominant suit."_s;
    // Wands are dealt first in this row, so choosing the first suit seen to reach the top count
    // would give the wrong answer.
    QTest::newRow("Swords before Wands")
        << QStringList { u"wands"_s, u"wands"_s, u"swords"_s, u"swords"_s }
        << u"Dominant suit: Swords — conflict, intellect (2/4 minors)."_s
        << u"Swords is the dominant suit."_s;
    QTest::newRow("Pentacles before Swords")
        << QStringList { u"swords"_s, u"pentacles"_s, u"swords"_s, u"pentacles"_s }
        << u"Dominant suit: Pentacles — material, work (2/4 minors)."_s
        << u"Pentacles is the dominant suit."_s;
    QTest::newRow("higher count beats order")
        << QStringList { u"cups"_s, u"wands"_s, u"cups"_s, u"wands"_s, u"wands"_s }
        << u"Dominant suit: Wands — enterprise, will (3/5 minors)."_s
        << u"Wands is the dominant suit."_s;
    // Each suit has the count 1, which ties all four but makes none of them dominant. The two
    // empty columns tell the test to expect no suit line and no suit sentence.
    QTest::newRow("each suit once")
        << QStringList { u"cups"_s, u"wands"_s, u"swords"_s, u"pentacles"_s } << QString()
        << QString();
    // A suit that is not one of the known four falls back to the Pentacles name and theme in the
    // summary. The reading has no theme to look up and shows the suit's own text with a capital
    // first letter.
    QTest::newRow("unknown suit has the fallback theme")
        << QStringList { u"coins"_s, u"coins"_s }
        << u"Dominant suit: Pentacles — material, work (2/2 minors)."_s
        << u"Coins is the dominant suit."_s;
    // "cups" and "Cups" are counted apart, 1 and 2. The capitalised one wins with 2 of 3, but it
    // does not match a known suit and so gets the fallback line in the summary.
    QTest::newRow("suit text is case-sensitive")
        << QStringList { u"cups"_s, u"Cups"_s, u"Cups"_s }
        << u"Dominant suit: Pentacles — material, work (2/3 minors)."_s
        << u"Cups is the dominant suit."_s;
}

void TestReading::dominantSuit()
{
    QFETCH(QStringList, suits);
    QFETCH(QString, summaryLine);
    QFETCH(QString, readingSentence);

    DealtCards cards;
    // The ids become t-0, t-1 and so on, since the size is read before the card is added. None of
    // them has a meaning, which does not matter here because only the suit lines are compared.
    for (const auto &suit : std::as_const(suits))
        cards << up(minor(u"t-%1"_s.arg(cards.size()), u"Card"_s, suit));

    // Stays empty when no line starts with the label, which is what the "each suit once" row
    // expects. Searching by label keeps the test free of where the line stands in the summary.
    QString foundLine;
    const auto lines = spreadSummary(cards).split(u'\n');
    for (const auto &line : lines) {
        if (line.startsWith(u"Dominant suit:"_s))
            foundLine = line;
    }
    QCOMPARE(foundLine, summaryLine);

    // The reading ends with a line feed, so without trimmed() the last piece would be empty
    // instead of the closing line.
    const auto closing = spreadReading(cards).trimmed().split(u'\n').last();
    // The text around the sentence is part of the check: something must come before it and the
    // advice on order must follow it. That advice is already there with two cards, as in the
    // "unknown suit" row.
    if (readingSentence.isEmpty())
        QVERIFY2(!closing.contains(u"dominant suit"_s), qPrintable(closing));
    else
        QVERIFY2(
            closing.contains(u" "_s + readingSentence + u" Read the cards"_s), qPrintable(closing));
}

// The number of cards chooses the set of position phrases: one card is the answer, three are the
// timeline, and other counts use the cross phrases. That is why two, four and five cards start
// with "covering the present".
void TestReading::ordinalsAndPhrases_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("2 cards, first") << 2 << 0 << u"The first card, X covering the present, x."_s;
    QTest::newRow("2 cards, last") << 2 << 1 << u"And the second, X crossing it, x."_s;
    QTest::newRow("4 cards, last") << 4 << 3 << u"And the fourth, X beneath it, x."_s;
    QTest::newRow("5 cards, middle") << 5 << 2 << u"The third, X crowning it, x."_s;
    QTest::newRow("12 cards, ninth") << 12 << 8 << u"The ninth, X as hopes or fears, x."_s;
    QTest::newRow("12 cards, tenth") << 12 << 9 << u"The tenth, X as What will come, x."_s;
    // Ordinals and cross phrases stop at the tenth, so the eleventh of twelve cards is called the
    // tenth again. The last card is the twelfth and differs from it only by its "And the".
    QTest::newRow("12 cards, eleventh") << 12 << 10 << u"The tenth, X as What will come, x."_s;
    QTest::newRow("12 cards, last") << 12 << 11 << u"And the tenth, X as What will come, x."_s;
    QTest::newRow("3 cards, middle") << 3 << 1 << u"The second, X in the Present, x."_s;
}

void TestReading::ordinalsAndPhrases()
{
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(QString, sentence);

    // The parentheses ask for that many copies of one card; braces would try to make a list of the
    // two values. The card has no meaning, so its gist is its name in lower case, the "x" at the
    // end of each sentence.
    const DealtCards cards(count, up(minor(u"t-x"_s, u"X"_s, u"cups"_s)));
    const auto lines = spreadReading(cards).split(u'\n');
    QCOMPARE(lines.size(), count + 2); // the closing line and the empty piece after the last "\n"
    QCOMPARE(lines.at(index), sentence);
}

// The gist is the first non-empty piece of the meaning between full stops, trimmed, with its first
// character lowered and long text shortened. The rows fix the order of those steps as well as
// their results.
void TestReading::gist_data()
{
    QTest::addColumn<bool>("hasMeaning");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("gist");

    const auto card = u"Gist Card"_s;
    // One letter plus 139 makes 140 characters, the longest gist that is kept whole. The next line
    // makes 141, the shortest that is cut. The capital at the front shows whether lowering still
    // takes place on long text.
    const QString exactly140 = u"A"_s + QString(139, u'b');
    const QString longer = u"A"_s + QString(140, u'b');

    QTest::newRow("first sentence") << true << card << u"Joy. Sorrow follows."_s << u"joy"_s;
    QTest::newRow("no full stop") << true << card << u"Quiet strength"_s << u"quiet strength"_s;
    QTest::newRow("leading white space")
        << true << card << u" \t Quiet strength. More."_s << u"quiet strength"_s;
    QTest::newRow("empty pieces skipped") << true << card << u"..Hidden. Next."_s << u"hidden"_s;
    // Splitting leaves no piece at all here, so the whole text is used instead of an empty gist.
    QTest::newRow("only full stops") << true << card << u"..."_s << u"..."_s;
    QTest::newRow("only the first character lowered")
        << true << card << u"ABC Def."_s << u"aBC Def"_s;
    QTest::newRow("non-ASCII first character") << true << card << u"Éclat."_s << u"éclat"_s;
    QTest::newRow("white space only") << true << card << u"  \t "_s << QString();
    // The text before the first full stop is a space, which is not empty when the pieces are
    // chosen and becomes empty only by trimming. Trimming the whole meaning first would give
    // "later" instead.
    QTest::newRow("blank first sentence") << true << card << u" . Later."_s << QString();
    QTest::newRow("empty") << true << card << QString() << QString();
    QTest::newRow("exactly 140") << true << card << exactly140 + u". Tail."_s
                                 << u"a"_s + exactly140.mid(1);
    // The raw text is 144 characters long with its spaces. It must not be shortened, so the length
    // has to be measured after trimming.
    QTest::newRow("exactly 140 after trimming")
        << true << card << u"  "_s + exactly140 + u"  "_s << u"a"_s + exactly140.mid(1);
    // The result keeps 137 characters, the lowered "a" and 136 more, and adds the ellipsis, which
    // makes 138 in all.
    QTest::newRow("141 cut to 137")
        << true << card << longer + u". Tail."_s << u"a"_s + longer.mid(1, 136) + u"…"_s;
    QTest::newRow("missing meaning")
        << false << u"The Hanged Man"_s << QString() << u"the hanged man"_s;
    // A name that stands in for a missing meaning takes another path: it is lowered throughout,
    // not split at its full stop and not shortened, even at more than 140 characters.
    QTest::newRow("missing meaning, long name is kept whole")
        << false << longer + u". X"_s << QString() << longer.toLower() + u". x"_s;
}

void TestReading::gist()
{
    QFETCH(bool, hasMeaning);
    QFETCH(QString, name);
    QFETCH(QString, meaning);
    QFETCH(QString, gist);

    // Without the insert the card's id is unknown, which is a different case from a meaning that
    // is present but empty. The first gives the card's name as the gist, the second gives nothing.
    if (hasMeaning)
        deck.meanings.insert(u"t-gist"_s, { meaning, u"Unused."_s });
    const auto reading = spreadReading({ up(minor(u"t-gist"_s, name, u"cups"_s)) });
    QCOMPARE(reading.section(u'\n', 0, 0),
        u"The first card, "_s + name + u" as the answer, "_s + gist + u"."_s);
}

// The card's name and meaning hold place markers of their own. If the sentence were filled by one
// arg() call after another, a later call would replace the "%2" brought in by the name. Both cards
// must therefore show their text untouched, in the upright and in the reversed sentence.
void TestReading::sentenceIsFilledInOnePass()
{
    deck.meanings.insert(u"t-odd"_s, { u"Hold %1 and %4."_s, u"Unused."_s });
    const Card odd = minor(u"t-odd"_s, u"%2 & %3"_s, u"cups"_s);
    const auto reading = spreadReading({ up(odd), down(odd) });
    QCOMPARE(reading.section(u'\n', 0, 1),
        u"The first card, %2 & %3 covering the present, hold %1 and %4.\n"
        u"And the second, %2 & %3 (R) crossing it, unused."_s);
}

// The whole document for one card: the verdict comes before the card, and there is no position
// line. The Fool's text has three adverse words, and the upright point gives the 1 in "3 vs 1".
void TestReading::yesNoDocument()
{
    QCOMPARE(readingHtml(1, { up(fool) }),
        documentHead
            + u"<h3>Yes / No</h3>\n"
              u"<p><b>Answer — No</b></p>\n"
              u"<p>The card’s upright meaning leans adverse (3 vs 1) — a clear no.</p>\n"
              u"<p><b>The Fool</b></p>\n"_s
            + uprightLine(u"Folly, mania, frenzy. A reckless step."_s)
            + u"<p><b>— Summary —</b></p>\n"
              u"<p>1 cards · 1 Major, 0 Minor</p>\n"
              u"<p>All Major — an archetypal juncture; a life-chapter turn.</p>\n"
              u"<p><b>— Reading —</b></p>\n"
              u"<p>The first card, The Fool as the answer, folly, mania, frenzy.</p>\n"
              u"<p>As a whole the spread is entirely Major Arcana — an archetypal "
              u"juncture.</p>\n"
              u"</body></html>\n"_s);
}

// In the timeline the position stands in bold above the card's name. The document sets "(R)" off
// with two non-breaking spaces, while the sentence in the reading uses a single plain space.
void TestReading::timelineDocument()
{
    QCOMPARE(readingHtml(3, { up(magician), down(aceOfCups), up(twoOfSwords) }),
        documentHead
            + u"<h3>Timeline</h3>\n"
              u"<p><b>Past</b></p>\n"
              u"<p><b>The Magician</b></p>\n"_s
            + uprightLine(u"Skill, will, power."_s)
            + u"<p><b>Present</b></p>\n"
              u"<p><b>Ace of Cups&nbsp;&nbsp;(R)</b></p>\n"_s
            + reversedLine(u"Grief, emptiness."_s)
            + u"<p><b>Future</b></p>\n"
              u"<p><b>Two of Swords</b></p>\n"_s
            + uprightLine(u"Balance, a truce, stalemate."_s)
            + u"<p><b>— Summary —</b></p>\n"
              u"<p>3 cards · 1 Major, 2 Minor · 1 reversed</p>\n"
              u"<p>One Major colours an otherwise practical matter.</p>\n"
              u"<p>Read cards in deal order as a sequence — meanings are modified by "
              u"place.</p>\n"
              u"<p><b>— Reading —</b></p>\n"
              u"<p>The first card, The Magician in the Past, skill, will, power.</p>\n"
              u"<p>The second, Ace of Cups (R) in the Present, grief, emptiness.</p>\n"
              u"<p>And the third, Two of Swords in the Future, balance, a truce, "
              u"stalemate.</p>\n"
              u"<p>Overall a single Major colours an otherwise practical matter. Read the "
              u"cards in order — their meanings are coloured by neighbours.</p>\n"
              u"</body></html>\n"_s);
}

// In the cross the position is a sentence in italics below the card's name, the other way round
// from the timeline. Two of Wands, Three of Wands and Three of Swords go from that sentence
// straight to the next card, because they have no meaning line.
void TestReading::celticCrossDocument()
{
    const auto position = [](const QString &text) {
        return u"<p><i>"_s + text + u"</i></p>\n"_s;
    };
    const QString cards = u"<p><b>Ace of Wands&nbsp;&nbsp;(R)</b></p>\n"_s
        + position(u"This covers him — the present atmosphere, the influence affecting the "
                   u"matter generally."_s)
        + reversedLine(u"Delay, false starts."_s) + u"<p><b>Ace of Swords</b></p>\n"_s
        + position(u"What crosses him — the nature of the obstacles; if favourable, they are "
                   u"not serious."_s)
        + uprightLine(u"Triumph of the mind."_s) + u"<p><b>Ace of Cups</b></p>\n"_s
        + position(u"What crowns him — the Querent’s aim or ideal; the best that can be "
                   u"achieved, not yet actual."_s)
        + uprightLine(u"Joy, love, abundance."_s) + u"<p><b>Two of Wands</b></p>\n"_s
        + position(u"What is beneath him — the foundation or basis, what has passed into "
                   u"actuality."_s)
        + u"<p><b>Two of Swords</b></p>\n"_s
        + position(u"What is behind him — the influence just passed, or now passing away."_s)
        + uprightLine(u"Balance, a truce, stalemate."_s) + u"<p><b>The Fool</b></p>\n"_s
        + position(u"What is before him — the influence coming into action in the near "
                   u"future."_s)
        + uprightLine(u"Folly, mania, frenzy. A reckless step."_s)
        + u"<p><b>Three of Wands</b></p>\n"_s
        + position(u"Himself — the Significator’s position or attitude in the "
                   u"circumstances."_s)
        + u"<p><b>Two of Cups</b></p>\n"_s
        + position(u"His house — environment and tendencies at work therein (position in "
                   u"life, immediate friends)."_s)
        + uprightLine(u"Harmony, friendship."_s) + u"<p><b>Three of Swords</b></p>\n"_s
        + position(u"His hopes or fears in the matter."_s) + u"<p><b>Ace of Pentacles</b></p>\n"_s
        + position(u"What will come — the final result, the culmination. Concentrate the "
                   u"intuitive faculty here."_s)
        + uprightLine(u"Prosperity, gain."_s);

    const auto html = readingHtml(10, swordsAndWandsTied());
    // The comparison runs on into the summary heading, so an extra line after the tenth card would
    // fail as well. The summary itself is not spelled out again, since summaryAndReading compares
    // it for this same deal.
    QVERIFY(html.startsWith(documentHead + u"<h3>Modified Celtic Cross</h3>\n"_s + cards
        + u"<p><b>— Summary —</b></p>\n"_s));
    QCOMPARE(html.count(u"<p><b>— Summary —</b></p>\n"_s), 1);
    QCOMPARE(html.count(u"<p><b>— Reading —</b></p>\n"_s), 1);
    QVERIFY(html.indexOf(u"— Summary —"_s) < html.indexOf(u"— Reading —"_s));
    QVERIFY(html.endsWith(u"<p>Overall a single Major colours an otherwise practical matter. "
                          u"Swords is the dominant suit. Read the cards in order — their meanings "
                          u"are coloured by neighbours.</p>\n</body></html>\n"_s));
}

// The deck's text reaches the document in three places: the card's name, its meaning line and the
// sentence of the reading. Each has its own column, so that a place which misses its escaping is
// caught.
void TestReading::documentEscapesDeckText_data()
{
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QString>("nameLine");
    QTest::addColumn<QString>("meaningLine");
    QTest::addColumn<QString>("readingLine");

    QTest::newRow("upright") << false << u"<p><b>Cups &amp; &lt;Co&gt;</b></p>\n"_s
                             << uprightLine(u"Joy &amp; &lt;love&gt; &amp;amp; more"_s)
                             << u"<p>The first card, Cups &amp; &lt;Co&gt; as the answer, joy "
                                u"&amp; &lt;love&gt; &amp;amp; more.</p>\n"_s;
    QTest::newRow("reversed") << true << u"<p><b>Cups &amp; &lt;Co&gt;&nbsp;&nbsp;(R)</b></p>\n"_s
                              << reversedLine(u"A &gt; B &amp; C"_s)
                              << u"<p>The first card, Cups &amp; &lt;Co&gt; (R) as the answer, a "
                                 u"&gt; B &amp; C.</p>\n"_s;
}

void TestReading::documentEscapesDeckText()
{
    QFETCH(bool, reversed);
    QFETCH(QString, nameLine);
    QFETCH(QString, meaningLine);
    QFETCH(QString, readingLine);

    // The upright text already contains "&amp;". It is deck text and not markup, so it must come
    // out as "&amp;amp;" for the panel to show what the deck says. Neither text has a full stop,
    // so the whole of it also appears in the reading.
    deck.meanings.insert(u"t-amp"_s, { u"Joy & <love> &amp; more"_s, u"A > B & C"_s });
    const auto card = minor(u"t-amp"_s, u"Cups & <Co>"_s, u"cups"_s);
    const auto html = readingHtml(1, { DealtCard { card, reversed } });
    QVERIFY2(html.contains(nameLine), qPrintable(html));
    QVERIFY2(html.contains(meaningLine), qPrintable(html));
    QVERIFY2(html.contains(readingLine), qPrintable(html));
    QVERIFY(!html.contains(u"<Co>"_s));
    QVERIFY(!html.contains(u"<love>"_s));
}

// The expected lines are matched as one unbroken piece, which proves that nothing stands between
// the card's name and the summary. The reading still has a sentence for the card, with its
// lower-case name as the gist.
void TestReading::cardWithoutMeaningHasNoMeaningLine()
{
    const auto html = readingHtml(1, { down(twoOfWands) });
    QVERIFY2(html.contains(u"<h3>Yes / No</h3>\n"
                           u"<p><b>Answer — Unknown</b></p>\n"
                           u"<p>No Veyle meaning found — the answer is unknown.</p>\n"
                           u"<p><b>Two of Wands&nbsp;&nbsp;(R)</b></p>\n"
                           u"<p><b>— Summary —</b></p>\n"_s),
        qPrintable(html));
    QVERIFY(
        html.contains(u"<p>The first card, Two of Wands (R) as the answer, two of wands.</p>\n"_s));
}

// The "each sign" row also guards the order of replacement. If "<" became "&lt;" before the
// ampersands were handled, the new ampersand would be escaped again and give "&amp;lt;". Quotes
// stay as they are, so the result is for text between tags and not for a quoted attribute value.
void TestReading::htmlEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");

    QTest::newRow("plain") << u"Plain text"_s << u"Plain text"_s;
    QTest::newRow("each sign") << u"a & b < c > d"_s << u"a &amp; b &lt; c &gt; d"_s;
    QTest::newRow("adjacent signs") << u"<&>"_s << u"&lt;&amp;&gt;"_s;
    QTest::newRow("entity escaped again") << u"&amp; &lt;"_s << u"&amp;amp; &amp;lt;"_s;
    QTest::newRow("quotes left alone") << u"\"it's\""_s << u"\"it's\""_s;
}

void TestReading::htmlEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    // The leading "::" is needed because the test method has the same name and hides the free
    // function inside the class.
    QCOMPARE(::htmlEscaped(text), escaped);
}

// Each line becomes a paragraph of its own, and a line with nothing but white space is dropped.
// That test only decides whether the line is kept: the "spaces kept inside" row shows that a kept
// line is not trimmed.
void TestReading::htmlParagraphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("line feeds only") << u"\n\n\n"_s << QString();
    QTest::newRow("one line, no line feed") << u"One"_s << u"<p>One</p>\n"_s;
    QTest::newRow("lines") << u"One\nTwo\n"_s << u"<p>One</p>\n<p>Two</p>\n"_s;
    QTest::newRow("blank lines and trailing line feeds")
        << u"\nOne\n\n \t \nTwo\n\n\n"_s << u"<p>One</p>\n<p>Two</p>\n"_s;
    QTest::newRow("spaces kept inside")
        << u"  One  \n\tTwo \n"_s << u"<p>  One  </p>\n<p>\tTwo </p>\n"_s;
    QTest::newRow("placeholders left alone") << u"%1 and %2\n"_s << u"<p>%1 and %2</p>\n"_s;
}

void TestReading::htmlParagraphs()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(::htmlParagraphs(text), html);
}

// The cross has the indices 0 to 9, so 10 is the first one past the end. An index outside that
// range gives an empty text instead of reading past the list.
void TestReading::celticCrossPositionOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("10") << 10;
    QTest::newRow("large") << 1000;
}

void TestReading::celticCrossPositionOutOfRange()
{
    QFETCH(int, index);
    QCOMPARE(celticCrossPosition(index), QString());
}

// The copied reading says what the document shows, line for line, with no markup.
void TestReading::plainText_data()
{
    QTest::addColumn<int>("spreadSize");
    QTest::addColumn<DealtCards>("cards");
    QTest::addColumn<QString>("text");

    QTest::newRow("yes / no")
        << 1 << DealtCards { up(fool) }
        << u"Yes / No\n"
           u"\n"
           u"Answer — No\n"
           u"The card’s upright meaning leans adverse (3 vs 1) — a clear no.\n"
           u"\n"
           u"The Fool\n"
           u"Upright — Folly, mania, frenzy. A reckless step.\n"
           u"\n"
           u"— Summary —\n"
           u"1 cards · 1 Major, 0 Minor\n"
           u"All Major — an archetypal juncture; a life-chapter turn.\n"
           u"\n"
           u"— Reading —\n"
           u"The first card, The Fool as the answer, folly, mania, frenzy.\n"
           u"As a whole the spread is entirely Major Arcana — an archetypal "
           u"juncture.\n"_s;
    // The position, the card's name and its meaning form one block, with an empty line between
    // blocks. The name has one plain space before "(R)", where the document has two non-breaking
    // ones.
    QTest::newRow("timeline")
        << 3 << DealtCards { up(magician), down(aceOfCups), up(twoOfSwords) }
        << u"Timeline\n"
           u"\n"
           u"Past\n"
           u"The Magician\n"
           u"Upright — Skill, will, power.\n"
           u"\n"
           u"Present\n"
           u"Ace of Cups (R)\n"
           u"Reversed — Grief, emptiness.\n"
           u"\n"
           u"Future\n"
           u"Two of Swords\n"
           u"Upright — Balance, a truce, stalemate.\n"
           u"\n"
           u"— Summary —\n"
           u"3 cards · 1 Major, 2 Minor · 1 reversed\n"
           u"One Major colours an otherwise practical matter.\n"
           u"Read cards in deal order as a sequence — meanings are modified by place.\n"
           u"\n"
           u"— Reading —\n"
           u"The first card, The Magician in the Past, skill, will, power.\n"
           u"The second, Ace of Cups (R) in the Present, grief, emptiness.\n"
           u"And the third, Two of Swords in the Future, balance, a truce, stalemate.\n"
           u"Overall a single Major colours an otherwise practical matter. Read the cards in "
           u"order — their meanings are coloured by neighbours.\n"_s;
}

void TestReading::plainText()
{
    QFETCH(int, spreadSize);
    QFETCH(DealtCards, cards);
    QFETCH(QString, text);

    QCOMPARE(readingText(spreadSize, cards), text);
}

// Markup characters in the deck's text stay as they are: this is not HTML.
void TestReading::plainTextIsNotEscaped()
{
    // The id is new, so the meaning inserted next belongs to this card alone. The other two cards
    // of the deal only fill the timeline up to its three places.
    const Card odd = minor(u"t-markup"_s, u"Cups <&> Co"_s, u"cups"_s);
    deck.meanings.insert(odd.id, { u"A & B < C"_s, u"none"_s });
    const auto text = readingText(3, { up(odd), up(fool), up(star) });
    QVERIFY2(text.contains(u"Past\nCups <&> Co\nUpright — A & B < C\n\n"_s), qPrintable(text));
    QVERIFY(!text.contains(u"&amp;"_s) && !text.contains(u"&lt;"_s));
}

// The count of twelve empty lines is made up of one after the title, nine between the ten cards,
// one before the summary and one before the reading. A card without a meaning must not leave an
// empty line where the meaning would be, or the count would rise.
void TestReading::celticCrossPlainText()
{
    const auto text = readingText(10, swordsAndWandsTied());
    QVERIFY2(text.startsWith(u"Modified Celtic Cross\n"
                             u"\n"
                             u"Ace of Wands (R)\n"
                             u"This covers him — the present atmosphere, the influence affecting "
                             u"the matter generally.\n"
                             u"Reversed — Delay, false starts.\n"
                             u"\n"
                             u"Ace of Swords\n"
                             u"What crosses him — the nature of the obstacles; if favourable, they "
                             u"are not serious.\n"
                             u"Upright — Triumph of the mind.\n"
                             u"\n"_s),
        qPrintable(text));
    // A card without a meaning keeps its name and position lines.
    QVERIFY(text.contains(u"\n\nTwo of Wands\nWhat is beneath him — the foundation or basis, "
                          u"what has passed into actuality.\n\nTwo of Swords\n"_s));
    // One blank line between the title, the ten cards, the summary and the reading.
    QCOMPARE(text.count(u"\n\n"_s), 12);
    // The plain text ends with the reading exactly as spreadReading() returns it, including its
    // last line feed, with nothing added after it.
    QVERIFY(text.endsWith(u"\n\n— Reading —\n"_s + spreadReading(swordsAndWandsTied())));
}

// A short name exists only for a place within the spread of that size. Index 3 of a timeline,
// index 10 of the cross and the empty table all give an empty text.
void TestReading::positionNames_data()
{
    QTest::addColumn<int>("spreadSize");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");

    QTest::newRow("yes / no") << 1 << 0 << u"Answer"_s;
    QTest::newRow("past") << 3 << 0 << u"Past"_s;
    QTest::newRow("future") << 3 << 2 << u"Future"_s;
    QTest::newRow("beyond the timeline") << 3 << 3 << QString();
    // In the cross the name is the start of the position's sentence up to the dash. The ninth
    // sentence has no dash and is used whole, without its full stop.
    const QStringList cross { u"This covers him"_s, u"What crosses him"_s, u"What crowns him"_s,
        u"What is beneath him"_s, u"What is behind him"_s, u"What is before him"_s, u"Himself"_s,
        u"His house"_s, u"His hopes or fears in the matter"_s, u"What will come"_s };
    for (int i = 0; i < cross.size(); ++i)
        QTest::addRow("cross %d", i) << 10 << i << cross.at(i);
    QTest::newRow("beyond the cross") << 10 << 10 << QString();
    QTest::newRow("empty table") << 0 << 0 << QString();
}

void TestReading::positionNames()
{
    QFETCH(int, spreadSize);
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(positionName(spreadSize, index), name);
}

// The rows hold only the dealt cards. Their meanings are looked up when the test body runs, so the
// fixture texts set by init() are the ones to expect in the description.
void TestReading::cardInSpread_data()
{
    QTest::addColumn<int>("spreadSize");
    QTest::addColumn<int>("index");
    QTest::addColumn<DealtCard>("dealt");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("reversed in the present")
        << 3 << 1 << down(star) << u"The Star, reversed — Present"_s
        << u"Reversed — Doubt, dimmed hopes."_s;
    QTest::newRow("upright as the answer") << 1 << 0 << up(star) << u"The Star — Answer"_s
                                           << u"Upright — Hope, faith, bright prospects."_s;
    // In the cross the description puts the position's sentence before the meaning. The timeline
    // and the single card have no such sentence, so their description starts with the orientation.
    QTest::newRow("in the cross") << 10 << 1 << up(aceOfSwords)
                                  << u"Ace of Swords — What crosses him"_s
                                  << u"What crosses him — the nature of the obstacles; if "
                                     u"favourable, they are not serious. Upright — Triumph of "
                                     u"the mind."_s;
    // With no spread there is no position, so the dash after the name goes too. With no meaning
    // either, the description is empty and has no lone "Upright".
    QTest::newRow("idle card, no meaning")
        << 0 << 0 << up(twoOfWands) << u"Two of Wands"_s << QString();
}

void TestReading::cardInSpread()
{
    QFETCH(int, spreadSize);
    QFETCH(int, index);
    QFETCH(DealtCard, dealt);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QCOMPARE(cardInSpreadName(spreadSize, index, dealt), name);
    QCOMPARE(cardInSpreadDescription(spreadSize, index, dealt), description);
}

// Judges the real texts by the same scoring as the fixture rows. Changing a meaning or a listed
// word can therefore fail here on the share of answers, even when the other tests pass.
void TestReading::shippedMeanings()
{
    // init() has just put the fixture's meanings in. They are cleared so that only what load()
    // brings is scored below.
    deck.cards.clear();
    deck.meanings.clear();
    {
        // The inner braces end the life of this object as soon as the deck is loaded, before the
        // checks that follow.
        CapturedMessages log;
        QVERIFY(deck.load(QString()));
    }
    QCOMPARE(deck.cards.size(), 78);

    // Counts both orientations of each card, which makes 2 × 78 = 156 answers. A QMap returns its
    // keys sorted, so comparing them with the alphabetical list below shows that all four answers
    // occur and that there is no fifth.
    QMap<QString, int> answers;
    QMap<QString, int> uprightAnswers;
    for (const auto &card : std::as_const(deck.cards)) {
        ++answers[yesNoVerdict(card, false).answer];
        ++answers[yesNoVerdict(card, true).answer];
        ++uprightAnswers[yesNoVerdict(card, false).answer];
    }
    // With Reversal off every card lies upright, and a user soon notices an answer that hardly
    // ever comes.
    for (const auto &answer : { u"Yes"_s, u"No"_s }) {
        // Sixteen of 78 is a little over a fifth. Upright cards are counted apart because the
        // reversed half could otherwise hide a shortage of one answer.
        QVERIFY2(uprightAnswers.value(answer) >= 16,
            qPrintable(u"%1: %2 of 78 upright"_s.arg(answer).arg(uprightAnswers.value(answer))));
    }
    // The shipped texts should give every answer a fair share of the 156 draws.
    QCOMPARE(answers.keys(), (QList<QString> { u"Maybe"_s, u"No"_s, u"Unknown"_s, u"Yes"_s }));
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        // The division is by 156.0 to keep the fraction, as whole numbers would give 0. The bounds
        // mean at least 24 and at most 62 of the 156 answers, since 15 % is 23.4 and 40 % is 62.4.
        const double share = it.value() / 156.0;
        QVERIFY2(share >= 0.15 && share <= 0.40,
            qPrintable(u"%1: %2 of 156"_s.arg(it.key()).arg(it.value())));
    }

    // Returns a copy of the card, or a Card with empty fields when no card has the name. A renamed
    // card then shows up as a failed comparison further down.
    const auto named = [this](const QString &name) {
        for (const auto &card : std::as_const(deck.cards)) {
            if (card.name == name)
                return card;
        }
        return Card {};
    };

    // These four texts are quoted as they stand; rewrites of the other meanings must leave them.
    const auto textOf = [this, &named](const QString &name, bool reversed) {
        const auto *meaning = deck.meaningFor(named(name).id);
        // A card without a meaning gives an empty text, so the comparison below fails and prints
        // both texts instead of following a null pointer.
        return meaning ? (reversed ? meaning->reversed : meaning->upright) : QString();
    };
    QCOMPARE(textOf(u"The Fool"_s, false),
        u"Folly, mania, extravagance, intoxication, delirium, frenzy, bewrayment."_s);
    QCOMPARE(textOf(u"The Lovers"_s, false), u"Attraction, love, beauty, trials overcome."_s);
    QCOMPARE(textOf(u"Wheel of Fortune"_s, true), u"Increase, abundance, superfluity."_s);
    QCOMPARE(textOf(u"The Chariot"_s, true), u"Riot, quarrel, dispute, litigation, defeat."_s);

    // Three listed adverse words and no favourable one give 0:3, and the upright point makes that
    // 3 vs 1, just the lead of two that a no needs.
    const auto theFool = yesNoVerdict(named(u"The Fool"_s), false);
    QCOMPARE(theFool.answer, u"No"_s);
    QCOMPARE(theFool.reason, u"The card’s upright meaning leans adverse (3 vs 1) — a clear no."_s);

    // The reason shows 2 vs 0, and one of the two is the upright point. A single listed word in
    // the text therefore carries this yes, and losing it would make the answer Unknown.
    const auto lovers = yesNoVerdict(named(u"The Lovers"_s), false);
    QCOMPARE(lovers.answer, u"Yes"_s);
    QCOMPARE(
        lovers.reason, u"The card’s upright meaning leans favourable (2 vs 0) — a clear yes."_s);

    // Two favourable words would be a clear yes for an upright card. Reversed, the point goes to
    // the other side, and 2 vs 1 is too close.
    const auto wheel = yesNoVerdict(named(u"Wheel of Fortune"_s), true);
    QCOMPARE(wheel.answer, u"Maybe"_s);
    QCOMPARE(wheel.reason,
        u"Favourable and adverse elements are nearly balanced (2 vs 1) — treat as "
        u"conditional."_s);

    // The text sounds adverse, but none of its words is on the list, so the answer is Unknown and
    // not No. The verdict goes by listed words alone.
    const auto chariot = yesNoVerdict(named(u"The Chariot"_s), true);
    QCOMPARE(chariot.answer, u"Unknown"_s);
    QCOMPARE(chariot.reason, u"The card carries no clear yes/no signal — read as open."_s);

    const auto hierophant = named(u"The Hierophant"_s);
    const auto *meaning = deck.meaningFor(hierophant.id);
    // QVERIFY leaves the test when the pointer is null, so the next line can use it.
    QVERIFY(meaning);
    // The yes expected below is a case of a match inside a longer word in the real deck. If the
    // word left the text, the verdict would no longer test that, so its presence is checked first.
    QVERIFY(meaning->upright.toLower().contains(u"goodness"_s));
    QCOMPARE(yesNoVerdict(hierophant, false).answer, u"Yes"_s);
}

void TestReading::keptReadingIsHeaded_data()
{
    QTest::addColumn<int>("spreadSize");
    QTest::addColumn<bool>("majorOnly");
    QTest::addColumn<bool>("allowReversed");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("head");
    QTest::addColumn<QString>("fileStem");
    // The file name has "Yes-No" because a slash would separate folders, and dots in the time
    // because some file systems do not allow colons. It also carries the seconds, which the
    // heading leaves out. Without a question there is no question line.
    QTest::newRow("Yes/No, no question")
        << 1 << false << true << QString()
        << QStringList { u"Yes / No"_s,
               u"5 January 2027, 09:07 · Major Arcana off · Reversal on"_s }
        << u"Nivola Tarot — Yes-No 2027-01-05 09.07.03"_s;
    // The question arrives with spaces around it and a line feed inside. The heading must show it
    // trimmed and on one line, or it would break the line-by-line layout.
    QTest::newRow("Timeline with a question")
        << 3 << true << false << u"  Will the move\nsettle well?  "_s
        << QStringList { u"Timeline"_s, u"5 January 2027, 09:07 · Major Arcana on · Reversal off"_s,
               u"Question: Will the move settle well?"_s }
        << u"Nivola Tarot — Timeline 2027-01-05 09.07.03"_s;
    // The column holds the question as the plain text shows it. The test body escapes it for the
    // HTML comparison, so one row covers both forms.
    QTest::newRow("a question of markup")
        << 10 << false << false << u"<b>A & B</b>"_s
        << QStringList { u"Modified Celtic Cross"_s,
               u"5 January 2027, 09:07 · Major Arcana off · Reversal off"_s,
               u"Question: <b>A & B</b>"_s }
        << u"Nivola Tarot — Modified Celtic Cross 2027-01-05 09.07.03"_s;
}

// A copied or printed reading says what it is and when it was made: the spread's name, then
// the time with the switches and the question, then the reading the panel shows.
void TestReading::keptReadingIsHeaded()
{
    QFETCH(int, spreadSize);
    QFETCH(bool, majorOnly);
    QFETCH(bool, allowReversed);
    QFETCH(QString, question);
    QFETCH(QStringList, head);
    QFETCH(QString, fileStem);
    const QList<Card> cards { fool, magician, priestess, star, aceOfCups, twoOfCups, aceOfSwords,
        twoOfSwords, aceOfWands, aceOfPentacles };
    DealtCards dealt;
    // Takes the first cards of the list and reverses those at odd indices. The list has ten cards,
    // which is the largest spread in the table, so a row with a bigger spread would need more
    // cards here.
    for (int i = 0; i < spreadSize; ++i)
        dealt.append({ cards.at(i), i % 2 == 1 });
    // The time is fixed, with one-digit day, month, hour, minute and second, so the expected texts
    // show where a zero is put in front: "09:07" in the heading and "2027-01-05 09.07.03" in the
    // file name, but a plain "5" for the day in the heading.
    const ReadingContext context { QDateTime(QDate(2027, 1, 5), QTime(9, 7, 3)), majorOnly,
        allowReversed, question };

    // Cutting the title's length from the plain reading leaves the rest, starting with its line
    // feed. Putting the full heading before it gives the expected text, so the context may add
    // lines below the title and change nothing else.
    const auto plain = readingText(spreadSize, dealt);
    QCOMPARE(
        readingText(spreadSize, dealt, context), head.join(u'\n') + plain.mid(head.first().size()));

    // Starts from the second heading line, because the title has its own h3 element. The lines are
    // escaped here because the document must escape the question.
    QString headHtml;
    for (const auto &line : head.mid(1))
        headHtml += u"<p><i>%1</i></p>\n"_s.arg(::htmlEscaped(line));
    const auto title = u"<h3>%1</h3>\n"_s.arg(head.first());
    auto html = readingHtml(spreadSize, dealt, context);
    QVERIFY2(html.contains(title + headHtml), qPrintable(html.left(400)));
    // remove() changes the string in place, so the check that the heading follows the title has to
    // come first. With the added lines gone, the document must equal the one made without a
    // context.
    QCOMPARE(html.remove(headHtml), readingHtml(spreadSize, dealt));

    QCOMPARE(readingFileStem(spreadSize, context), fileStem);
}

// Starts the tests with a QCoreApplication only, so they run without a display. That is enough
// because the functions tested here return plain strings and verdicts; a test that needs fonts or
// widgets would need another main.
QTEST_GUILESS_MAIN(TestReading)
#include "tst_reading.moc"
