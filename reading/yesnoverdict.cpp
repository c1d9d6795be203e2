/*
 * Answers a yes/no question from the wording of one card. The meaning for the card's orientation
 * is lower-cased and searched for the words of a favourable and an adverse list; the two counts,
 * with one point added for the way the card fell, decide the answer. A lead of 2 or more gives Yes
 * or No, a smaller one Maybe, and Unknown is returned when there is no meaning or no listed word
 * in it.
 */
#include "reading/yesnoverdict.h"

#include "deck/deck.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// Entries must be lower case, since they are compared as written with lower-cased text. The list
// is built on the first call and shared by later ones.
const QStringList &favourableWords()
{
    static const QStringList words {
        u"success"_s,
        u"happiness"_s,
        u"joy"_s,
        u"contentment"_s,
        u"felicity"_s,
        u"prosperity"_s,
        u"fortune"_s,
        u"gain"_s,
        u"inheritance"_s,
        u"gift"_s,
        u"love"_s,
        u"friendship"_s,
        u"harmony"_s,
        u"peace"_s,
        u"honour"_s,
        u"honest"_s,
        u"good"_s,
        u"favourable"_s,
        u"pleasant"_s,
        u"advantage"_s,
        u"increase"_s,
        u"triumph"_s,
        u"victory"_s,
        u"perfect"_s,
        u"bliss"_s,
        u"pleasure"_s,
        u"delight"_s,
        u"abundance"_s,
        u"hope"_s,
        u"faith"_s,
        u"prudence"_s,
        u"wisdom"_s,
        u"riches"_s,
        u"power"_s,
    };
    return words;
}

const QStringList &adverseWords()
{
    static const QStringList words {
        u"loss"_s,
        u"ruin"_s,
        u"failure"_s,
        u"disaster"_s,
        u"death"_s,
        u"discord"_s,
        u"strife"_s,
        u"burden"_s,
        u"oppression"_s,
        u"discontent"_s,
        u"disgrace"_s,
        u"evil"_s,
        u"deceit"_s,
        u"deception"_s,
        u"robbery"_s,
        u"fatality"_s,
        u"perdition"_s,
        u"fall"_s,
        u"decadence"_s,
        u"weakness"_s,
        u"pusillanimity"_s,
        u"inertia"_s,
        u"stagnation"_s,
        u"delay"_s,
        u"opposition"_s,
        u"suspense"_s,
        u"alienation"_s,
        u"bad"_s,
        u"sickness"_s,
        u"pain"_s,
        u"trouble"_s,
        u"destitution"_s,
        u"poverty"_s,
        u"misery"_s,
        u"distress"_s,
        u"calamity"_s,
        u"folly"_s,
        u"mania"_s,
        u"frenzy"_s,
        u"negligence"_s,
        u"vanity"_s,
        u"scandal"_s,
        u"vice"_s,
        u"dishonest"_s,
        u"injustice"_s,
        u"sorrow"_s,
        u"grief"_s,
    };
    return words;
}

// Plain substring test: "good" counts in "goodness", and each word counts once.
int occurrences(const QStringList &words, const QString &text)
{
    int count = 0;
    for (const auto &word : words) {
        if (text.contains(word))
            ++count;
    }
    return count;
}

} // namespace

YesNoVerdict yesNoVerdict(const Card &card, bool reversed)
{
    const auto *meaning = Deck::instance().meaningFor(card.id);
    if (!meaning)
        return { u"Unknown"_s, u"No Veyle meaning found — the answer is unknown."_s };

    const auto text = (reversed ? meaning->reversed : meaning->upright).toLower();
    const int favourable = occurrences(favourableWords(), text);
    const int adverse = occurrences(adverseWords(), text);
    // Checked before the orientation point is added. Later, a card without any listed word would
    // score 1 to 0 and come out as Maybe.
    if (favourable + adverse == 0)
        return { u"Unknown"_s, u"The card carries no clear yes/no signal — read as open."_s };

    // The way the card falls tips the balance by one point.
    const int f = reversed ? favourable : favourable + 1;
    // With 2 favourable words and 1 adverse, an upright card scores 3 to 1 and gives Yes; with the
    // same counts a reversed card scores 2 to 2 and gives Maybe.
    const int a = reversed ? adverse + 1 : adverse;
    const auto orientation = reversed ? u"reversed"_s : u"upright"_s;
    if (f - a >= 2) {
        return { u"Yes"_s,
            u"The card’s %1 meaning leans favourable (%2 vs %3) — a clear yes."_s.arg(orientation)
                .arg(f)
                .arg(a) };
    }
    if (a - f >= 2) {
        // The adverse score comes first here, so that the larger number leads as in the Yes case.
        return { u"No"_s,
            u"The card’s %1 meaning leans adverse (%2 vs %3) — a clear no."_s.arg(orientation)
                .arg(a)
                .arg(f) };
    }
    // Here the two scores differ by 1 at most.
    return { u"Maybe"_s,
        u"Favourable and adverse elements are nearly balanced (%1 vs %2) — treat as conditional."_s
            .arg(f)
            .arg(a) };
}
