/*
 * Checks which cards are dealt and where they stand on the table, against small made-up decks and
 * felts of known size. The dealing tests seed their generators with constants, so a run gives the
 * same hands each time and a failure can be repeated. A function ending in _data fills a table,
 * and QtTest runs the test of the same name once for each row. The geometry tests build a
 * SpreadGeometry from a layer size and compare whole pixels, which pins down how fractions are
 * rounded.
 */
#include "deck/deck.h"
#include "spread/dealing.h"
#include "spread/spreadlayout.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The majors come first, so a major's index equals its number and the minors follow at index
// majors and up. The letters m and n keep the ids distinct across both kinds, which the tests that
// count different ids rely on.
QList<Card> fixtureDeck(int majors, int minors)
{
    QList<Card> cards;
    for (int i = 0; i < majors; ++i)
        cards.append(Card { u"m%1"_s.arg(i), {}, u"major"_s, {}, {}, {} });
    for (int i = 0; i < minors; ++i)
        cards.append(Card { u"n%1"_s.arg(i), {}, u"minor"_s, u"cups"_s, {}, {} });
    return cards;
}

// Cards named c0, c1, … with the given arcana, in this order.
QList<Card> deckOfArcana(const QStringList &arcana)
{
    QList<Card> cards;
    for (int i = 0; i < arcana.size(); ++i)
        cards.append(Card { u"c%1"_s.arg(i), {}, arcana.at(i), {}, {}, {} });
    return cards;
}

// Leaves the heights out, so a row can be compared as a plain list of numbers; the caller checks y
// separately.
QList<int> xs(const QList<QPoint> &points)
{
    QList<int> result;
    for (const auto &point : points)
        result.append(point.x());
    return result;
}

} // namespace

class TestSpread : public QObject
{
    Q_OBJECT

private slots:
    void indicesOfArcanaIsExact();
    void dealsDifferentCards_data();
    void dealsDifferentCards();
    void majorsOnly();
    void majorsOnlyFallsBackOnlyWhenTooFew_data();
    void majorsOnlyFallsBackOnlyWhenTooFew();
    void tooSmallADeckDealsNothing();
    void reversalsDrawOnlyWhenAllowed();
    void drawsAsDocumented();

    void geometryOfAKnownFelt();
    void geometryBounds_data();
    void geometryBounds();
    void answerLabelStandsAtTheFlooredCentre_data();
    void answerLabelStandsAtTheFlooredCentre();
};

void TestSpread::indicesOfArcanaIsExact()
{
    auto cards = fixtureDeck(2, 2);
    // The capital M belongs to neither list: index 4 must be missing from both results, so the
    // arcana is compared with its case.
    cards.append(Card { u"odd"_s, {}, u"Major"_s, {}, {}, {} });
    QCOMPARE(indicesOfArcana(cards, u"major"_s), (QList<int> { 0, 1 }));
    QCOMPARE(indicesOfArcana(cards, u"minor"_s), (QList<int> { 2, 3 }));
}

void TestSpread::dealsDifferentCards_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
    QTest::newRow("ten") << 10;
    // 4 majors and 8 minors make 12 cards, so this row uses up the deck and leaves no card over.
    QTest::newRow("whole small deck") << 12;
}

void TestSpread::dealsDifferentCards()
{
    QFETCH(int, n);
    const auto cards = fixtureDeck(4, 8);
    QRandomGenerator random(7);
    for (int round = 0; round < 50; ++round) {
        const auto spread = dealCards(cards, n, false, false, random);
        QCOMPARE(spread.size(), n);
        QSet<QString> ids;
        for (const auto &dealt : spread)
            ids.insert(dealt.card.id);
        // A set drops repeats, so a card dealt twice would leave fewer ids than n.
        QCOMPARE(ids.size(), n);
    }
}

void TestSpread::majorsOnly()
{
    const auto cards = fixtureDeck(22, 56);
    QRandomGenerator random(11);
    const auto spread = dealCards(cards, 10, true, false, random);
    QCOMPARE(spread.size(), 10);
    for (const auto &dealt : spread)
        QCOMPARE(dealt.card.arcana, u"major"_s);
}

void TestSpread::majorsOnlyFallsBackOnlyWhenTooFew_data()
{
    QTest::addColumn<QStringList>("arcana");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("ids");
    const auto major = u"major"_s;
    const auto minor = u"minor"_s;
    // Two majors cannot fill three places, so the minor c2 is expected among the dealt cards even
    // though majors were asked for.
    QTest::newRow("two majors for three cards") << QStringList { major, major, minor, minor, minor }
                                                << 3 << QStringList { u"c0"_s, u"c1"_s, u"c2"_s };
    // Majors that are not the first cards tell the majors from the first n cards.
    QTest::newRow("exactly three majors for three cards") << QStringList { minor, minor, major,
        minor, major, major } << 3 << QStringList { u"c2"_s, u"c4"_s, u"c5"_s };
    QTest::newRow("exactly one major for one card")
        << QStringList { minor, major, minor } << 1 << QStringList { u"c1"_s };
}

void TestSpread::majorsOnlyFallsBackOnlyWhenTooFew()
{
    QFETCH(QStringList, arcana);
    QFETCH(int, n);
    QFETCH(QStringList, ids);
    const auto cards = deckOfArcana(arcana);
    QRandomGenerator random(3);
    QStringList dealt;
    for (const auto &card : dealCards(cards, n, true, false, random))
        dealt.append(card.card.id);
    // The order of the hand depends on the draws, and only the choice of cards matters here.
    // Sorting as text is enough because the ids have a single digit.
    dealt.sort();
    QCOMPARE(dealt, ids);
}

void TestSpread::tooSmallADeckDealsNothing()
{
    QRandomGenerator random(1);
    // Two cards for three places, then none for one: the result is empty, not a shorter hand.
    QVERIFY(dealCards(fixtureDeck(1, 1), 3, false, false, random).isEmpty());
    QVERIFY(dealCards({}, 1, false, false, random).isEmpty());
}

void TestSpread::reversalsDrawOnlyWhenAllowed()
{
    const auto cards = fixtureDeck(22, 56);
    QRandomGenerator random(5);
    QRandomGenerator twin(5);
    dealCards(cards, 10, false, false, random);
    dealCards(cards, 10, false, false, twin);
    // Without reversals no 32-bit draw is taken: both stay in step.
    QCOMPARE(random.generate(), twin.generate());

    int reversed = 0;
    // 100 deals of 10 cards give 1000 orientations, so about 500 should be reversed. The bounds
    // leave 100 on either side.
    for (int round = 0; round < 100; ++round) {
        for (const auto &dealt : dealCards(cards, 10, false, true, random))
            reversed += dealt.reversed;
    }
    QVERIFY2(reversed > 400 && reversed < 600, qPrintable(QString::number(reversed)));
}

void TestSpread::drawsAsDocumented()
{
    // The same draws by hand: 64-bit bounded indices with rejection, then one 32-bit value
    // per card for its orientation.
    const auto cards = fixtureDeck(22, 56);
    QRandomGenerator random(42);
    QRandomGenerator expected(42);
    const auto spread = dealCards(cards, 3, false, true, random);
    QList<int> chosen;
    while (chosen.size() < 3) {
        // The argument's type selects the 64-bit overload; a 32-bit one would take different
        // values from the generator and put everything after it out of step. A repeated index adds
        // no card but has still used up its draw.
        const int k = int(expected.bounded(qint64(cards.size())));
        if (!chosen.contains(k))
            chosen.append(k);
    }
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(spread.at(i).card.id, cards.at(chosen.at(i)).id);
        // All indices are drawn before the first orientation. A card is reversed when the top bit
        // of its value is set, which is half of the 32-bit range.
        QCOMPARE(spread.at(i).reversed, expected.generate() >= 0x80000000u);
    }
}

void TestSpread::geometryOfAKnownFelt()
{
    QVERIFY(SpreadGeometry::fits(QSize(1000, 800)));
    const auto g = SpreadGeometry::forLayer(QSize(1000, 800));
    QCOMPARE(g.cardW, 162.0);
    QVERIFY(qAbs(g.cardH - 284.7100) < 0.001);
    QCOMPARE(g.viewSize(), QSize(162, 306));
    // The gap is 0.14 of the card's width: 162 × 0.14 = 22.68.
    QVERIFY(qAbs(g.gap - 22.68) < 1e-9);
    QCOMPARE(QPoint(g.cx, g.cy), QPoint(499, 351));
    QCOMPARE(g.topY, 49);
    QCOMPARE(g.bottomY, 368);
    QCOMPARE(g.leftX, 48);

    const auto cross = g.cardPositions(10);
    // From one card to the next is 162 + 22.68 = 184.68. Starting at 48 that gives 232.68, 417.36,
    // 602.04 and 786.72, with the fractions dropped. Both rows of the ten share these columns.
    QCOMPARE(xs(cross.mid(0, 5)), (QList<int> { 48, 232, 417, 602, 786 }));
    QCOMPARE(xs(cross.mid(5, 5)), (QList<int> { 48, 232, 417, 602, 786 }));
    QCOMPARE(cross.at(0).y(), 49);
    QCOMPARE(cross.at(5).y(), 368);
    // The row of three is not the middle of the row of five: counted from 232 the next two are
    // 416.68 and 601.36, so they land a pixel to the left of 417 and 602.
    QCOMPARE(g.cardPositions(3), (QList<QPoint> { { 232, 49 }, { 416, 49 }, { 601, 49 } }));
    QCOMPARE(g.cardPositions(1), QList<QPoint> { QPoint(418, 49) });
    QVERIFY(g.cardPositions(7).isEmpty());
    QCOMPARE(g.idleCardPosition(), QPoint(387, 49));
    QCOMPARE(g.answerRect(60).y(), 367);
    QCOMPARE(g.answerRect(60).x(), 499 - 37);
    QCOMPARE(g.positionLabelRect(1, 80).y(), 367);
    QCOMPARE(g.titleRect(387, 324).y(), 365);
    // The title is centred on the card it belongs to: 387 + 81 is the card's middle, and half of
    // 324 to the left of that is 306.
    QCOMPARE(g.titleRect(387, 324), QRect(306, 365, 324, 48));
}

void TestSpread::geometryBounds_data()
{
    QTest::addColumn<QSize>("layer");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QSize>("view");
    QTest::newRow("smallest area") << QSize(96, 192) << true << QSize(68, 141);
    // One pixel less than the smallest area in one direction is enough to fail, however large the
    // other one is.
    QTest::newRow("too narrow") << QSize(95, 300) << false << QSize();
    QTest::newRow("too low") << QSize(300, 191) << false << QSize();
    // Four times the width of the 1000 × 800 felt takes the card only from 162 to 184.
    QTest::newRow("huge") << QSize(4000, 3000) << true << QSize(184, 345);
}

void TestSpread::geometryBounds()
{
    QFETCH(QSize, layer);
    QFETCH(bool, fits);
    QFETCH(QSize, view);
    QCOMPARE(SpreadGeometry::fits(layer), fits);
    // The rows that do not fit carry an empty size, which is not compared.
    if (fits)
        QCOMPARE(SpreadGeometry::forLayer(layer).viewSize(), view);
}

void TestSpread::answerLabelStandsAtTheFlooredCentre_data()
{
    // The label is the word's width plus 14 and centred on x 499: an odd width puts the
    // centre on a half pixel, which goes to the left.
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<int>("x");
    QTest::newRow("even width") << 40 << 499 - 27;
    // 61 + 14 = 75, and half of that is 37.5: 499 - 37.5 = 461.5 goes down to 461, which is 499 -
    // 38.
    QTest::newRow("odd width") << 61 << 499 - 38;
    QTest::newRow("narrow odd width") << 9 << 499 - 12;
}

void TestSpread::answerLabelStandsAtTheFlooredCentre()
{
    QFETCH(int, textWidth);
    QFETCH(int, x);
    const auto rect = SpreadGeometry::forLayer(QSize(1000, 800)).answerRect(textWidth);
    QCOMPARE(rect, QRect(x, 367, textWidth + 14, 40));
}

// Cards, points and rectangles need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestSpread)
#include "tst_spread.moc"
