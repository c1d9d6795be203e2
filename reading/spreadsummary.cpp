/*
 * Describes a whole spread in two texts built from the same counts. spreadSummary gives the counts
 * and what they suggest line by line, while spreadReading writes one sentence per card in deal
 * order and then a closing paragraph. Both start from tallyOf and use the same thresholds for
 * majors, reversals and the dominant suit, so a changed threshold belongs in both. The wording for
 * a card's place follows the number of cards, since no spread size is passed in.
 */
#include "reading/spreadsummary.h"

#include "deck/deck.h"

#include <QMap>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Tally
{
    int cards = 0;
    int majors = 0;
    int reversed = 0;
    QString dominantSuit;
    int dominantCount = 0;

    // Whatever is not "major" counts as minor, whether or not it has a suit.
    int minors() const { return cards - majors; }
};

Tally tallyOf(const DealtCards &cards)
{
    Tally tally;
    tally.cards = cards.size();
    QMap<QString, int> suits;
    for (const auto &dealt : cards) {
        if (dealt.card.arcana == u"major"_s)
            ++tally.majors;
        if (dealt.reversed)
            ++tally.reversed;
        if (!dealt.card.suit.isEmpty())
            ++suits[dealt.card.suit];
    }
    // Strictly greater: a tie goes to the suit that sorts first.
    for (auto it = suits.cbegin(); it != suits.cend(); ++it) {
        if (it.value() > tally.dominantCount) {
            tally.dominantCount = it.value();
            tally.dominantSuit = it.key();
        }
    }
    return tally;
}

QString suitTheme(const QString &suit)
{
    if (suit == u"cups"_s)
        return u"Cups — emotions, relationships"_s;
    if (suit == u"wands"_s)
        return u"Wands — enterprise, will"_s;
    if (suit == u"swords"_s)
        return u"Swords — conflict, intellect"_s;
    // Reached for any other suit name, not just pentacles.
    return u"Pentacles — material, work"_s;
}

QString ordinal(int index)
{
    static const QStringList ordinals { u"first"_s, u"second"_s, u"third"_s, u"fourth"_s,
        u"fifth"_s, u"sixth"_s, u"seventh"_s, u"eighth"_s, u"ninth"_s, u"tenth"_s };
    return ordinals.at(qMin(index, int(ordinals.size()) - 1));
}

QString positionPhrase(int cardCount, int index)
{
    static const QStringList answer { u"as the answer"_s };
    static const QStringList timeline { u"in the Past"_s, u"in the Present"_s, u"in the Future"_s };
    static const QStringList cross { u"covering the present"_s, u"crossing it"_s, u"crowning it"_s,
        u"beneath it"_s, u"behind it"_s, u"before it"_s, u"as Himself"_s, u"as His house"_s,
        u"as hopes or fears"_s, u"as What will come"_s };
    // Chosen by the number of cards: 1 and 3 have their own lists, any other count uses the Celtic
    // Cross phrases, and an index past the end repeats the last one. With 3 cards, index 1 gives
    // "in the Present".
    const auto &phrases = cardCount == 1 ? answer : cardCount == 3 ? timeline : cross;
    return phrases.at(qMin(index, int(phrases.size()) - 1));
}

// Takes the first sentence of the meaning, without its full stop and with a small first letter, to
// sit inside a longer sentence: "Peace. Rest." gives "peace". A card with no meaning gives its
// lower-cased name.
QString gistOf(const DealtCard &dealt)
{
    const auto *meaning = Deck::instance().meaningFor(dealt.card.id);
    if (!meaning)
        return dealt.card.name.toLower();
    const auto &text = dealt.reversed ? meaning->reversed : meaning->upright;
    const auto sentences = text.split(u'.', Qt::SkipEmptyParts);
    auto gist = (sentences.isEmpty() ? text : sentences.first()).trimmed();
    if (!gist.isEmpty()) {
        gist[0] = gist.at(0).toLower();
        // Over 140 characters, the first 137 and the ellipsis remain, 138 in all.
        if (gist.size() > 140)
            gist = gist.left(137) + u"…"_s;
    }
    return gist;
}

} // namespace

QString spreadSummary(const DealtCards &cards)
{
    const auto tally = tallyOf(cards);
    QStringList lines;
    const auto reversedPart
        = tally.reversed > 0 ? u" · %1 reversed"_s.arg(tally.reversed) : QString();
    lines << u"%1 cards · %2 Major, %3 Minor%4"_s.arg(tally.cards)
                 .arg(tally.majors)
                 .arg(tally.minors())
                 .arg(reversedPart);
    // One card of a suit is not dominance. Two cups, one wands and one suitless major give cups
    // with 2/3 minors.
    if (tally.dominantCount > 1) {
        lines << u"Dominant suit: %1 (%2/%3 minors)."_s.arg(suitTheme(tally.dominantSuit))
                     .arg(tally.dominantCount)
                     .arg(tally.minors());
    }
    // Tested before the single-major case, so a lone major card reads as all major, not as one
    // major among others.
    if (tally.majors == tally.cards)
        lines << u"All Major — an archetypal juncture; a life-chapter turn."_s;
    else if (tally.majors > 1)
        lines << u"Strong archetypal current; the Minors ground it in daily circumstance."_s;
    else if (tally.majors == 1)
        lines << u"One Major colours an otherwise practical matter."_s;
    else
        lines << u"No Majors — practical, day-to-day matter."_s;
    if (tally.reversed == tally.cards)
        lines << u"All reversed — interiorised, delayed expression."_s;
    else if (tally.reversed > 1)
        lines << u"%1 reversed — cross-currents to examine."_s.arg(tally.reversed);
    if (tally.cards > 1)
        lines << u"Read cards in deal order as a sequence — meanings are modified by place."_s;
    return lines.join(u'\n') + u'\n';
}

QString spreadReading(const DealtCards &cards)
{
    const auto tally = tallyOf(cards);
    QStringList lines;
    for (int i = 0; i < cards.size(); ++i) {
        const auto &dealt = cards.at(i);
        const auto name = dealt.reversed ? dealt.card.name + u" (R)"_s : dealt.card.name;
        // The first place is tested before the last, so a spread of one card opens with "The first
        // card".
        const QString sentence = i == 0 ? u"The %1 card, %2 %3, %4."_s
            : i == cards.size() - 1     ? u"And the %1, %2 %3, %4."_s
                                        : u"The %1, %2 %3, %4."_s;
        // One pass, so a name or meaning holding "%1" is never filled again.
        lines << sentence.arg(ordinal(i), name, positionPhrase(cards.size(), i), gistOf(dealt));
    }

    // Each sentence starts with a space so that they can be chained; the trim at the end removes
    // the leading one.
    QString closing;
    if (tally.majors == tally.cards)
        closing += u" As a whole the spread is entirely Major Arcana — an archetypal juncture."_s;
    else if (tally.majors > 1)
        closing
            += u" Overall the spread carries a strong archetypal current, the Minors grounding it."_s;
    else if (tally.majors == 1)
        closing += u" Overall a single Major colours an otherwise practical matter."_s;
    else
        closing += u" Overall the matter is practical, day-to-day."_s;
    if (tally.reversed == tally.cards)
        closing += u" Every card is reversed, suggesting an interiorised reading."_s;
    else if (tally.reversed > 1)
        closing += u" With %1 cards reversed, there are cross-currents to read carefully."_s.arg(
            tally.reversed);
    if (tally.dominantCount > 1) {
        auto suit = tally.dominantSuit;
        // There is a first letter to raise, as tallyOf counts no empty suit.
        suit[0] = suit.at(0).toUpper();
        closing += u" %1 is the dominant suit."_s.arg(suit);
    }
    if (tally.cards > 1)
        closing += u" Read the cards in order — their meanings are coloured by neighbours."_s;
    return lines.join(u'\n') + u'\n' + closing.trimmed() + u'\n';
}
