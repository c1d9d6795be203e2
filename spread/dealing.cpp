/*
 * Picks the cards of a deal and their orientation. dealCards works with deck indices: it fills a
 * pool, draws different indices from it, and only then copies the cards out in the order drawn.
 * The randomness comes from the caller's generator, so the same generator state and arguments give
 * the same deal.
 */
#include "spread/dealing.h"

#include <QRandomGenerator>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<int> firstIndices(int count)
{
    QList<int> indices;
    indices.reserve(count);
    for (int i = 0; i < count; ++i)
        indices.append(i);
    return indices;
}

} // namespace

QList<int> indicesOfArcana(const QList<Card> &cards, const QString &arcana)
{
    QList<int> indices;
    for (int i = 0; i < cards.size(); ++i) {
        if (cards.at(i).arcana == arcana)
            indices.append(i);
    }
    return indices;
}

DealtCards dealCards(
    const QList<Card> &cards, int n, bool majorOnly, bool allowReversed, QRandomGenerator &random)
{
    if (n > cards.size() || n <= 0)
        return {};

    QList<int> pool;
    if (majorOnly) {
        pool = indicesOfArcana(cards, u"major"_s);
        // Too few majors: the first n cards of the deck, so the deal can still go on.
        if (pool.size() < n)
            pool = firstIndices(n);
    } else {
        pool = firstIndices(cards.size());
    }

    QList<int> chosen;
    // Draws again on a repeat. The loop can end because the pool holds at least n different
    // indices by now.
    while (chosen.size() < n) {
        const auto k = pool.at(random.bounded(qint64(pool.size())));
        if (!chosen.contains(k))
            chosen.append(k);
    }

    DealtCards dealt;
    for (const int k : chosen) {
        // The upper half of the 32-bit range, so reversed and upright are equally likely.
        const bool reversed = allowReversed && random.generate() >= 0x80000000u;
        dealt.append(DealtCard { cards.at(k), reversed });
    }
    return dealt;
}
