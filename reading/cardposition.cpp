/*
 * Turns a dealt card and its place in the spread into a name and a description. positionName
 * shares its Timeline and Celtic Cross wording with the reading document, so a change there shows
 * up here too. The meaning is looked up in the deck by card id and picked by orientation.
 */
#include "reading/cardposition.h"

#include "deck/deck.h"
#include "reading/readingdocument.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

QString positionName(int spreadSize, int index)
{
    switch (spreadSize) {
    case 1:
        return index == 0 ? u"Answer"_s : QString();
    case 3:
        return timelineLabel(index);
    case 10: {
        // The name is what the description says before its dash; the one without a dash is
        // named by the whole sentence.
        auto name = celticCrossPosition(index).section(u" — "_s, 0, 0);
        if (name.endsWith(u'.'))
            name.chop(1);
        return name;
    }
    default:
        return QString();
    }
}

QString cardInSpreadName(int spreadSize, int index, const DealtCard &dealt)
{
    auto name = dealt.card.name;
    if (dealt.reversed)
        name += u", reversed"_s;
    const auto position = positionName(spreadSize, index);
    if (!position.isEmpty())
        name += u" — "_s + position;
    return name;
}

QString cardInSpreadDescription(int spreadSize, int index, const DealtCard &dealt)
{
    QStringList parts;
    if (spreadSize == 10)
        parts.append(celticCrossPosition(index));
    // A card with no meaning in the deck adds nothing here, so outside the Celtic Cross its
    // description is empty.
    if (const auto *meaning = Deck::instance().meaningFor(dealt.card.id)) {
        parts.append(dealt.reversed ? u"Reversed — "_s + meaning->reversed
                                    : u"Upright — "_s + meaning->upright);
    }
    return parts.join(u' ');
}
