// The reading file's reader on any bytes, against a deck of twelve cards. Whatever it accepts
// must be a reading the program can lay out (a known spread, its number of cards, each a card
// of the deck and none twice) and must come back the same when written and read again.

#include "fuzzcheck.h"

#include "reading/readingfile.h"

#include <QByteArray>
#include <QSet>

#include <cstdint>

namespace {

QList<Card> fuzzDeck()
{
    QList<Card> cards;
    for (int i = 0; i < 10; ++i) {
        const auto id = QString::number(i).rightJustified(2, u'0');
        cards.append(
            Card { id, QStringLiteral("Major ") + id, QStringLiteral("major"), {}, {}, {} });
    }
    cards.append(Card { QStringLiteral("cups_ace"), QStringLiteral("Ace of Cups"),
        QStringLiteral("minor"), QStringLiteral("cups"), QStringLiteral("ace"), {} });
    cards.append(Card { QStringLiteral("swords_two"), QStringLiteral("Two of Swords"),
        QStringLiteral("minor"), QStringLiteral("swords"), QStringLiteral("two"), {} });
    return cards;
}

bool sameReading(const SavedReading &a, const SavedReading &b)
{
    if (a.spreadSize != b.spreadSize || a.cards.size() != b.cards.size()
        || a.context.madeAt != b.context.madeAt || a.context.question != b.context.question
        || a.context.majorOnly != b.context.majorOnly
        || a.context.allowReversed != b.context.allowReversed)
        return false;
    for (int i = 0; i < a.cards.size(); ++i) {
        if (a.cards.at(i).card.id != b.cards.at(i).card.id
            || a.cards.at(i).reversed != b.cards.at(i).reversed)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const auto deck = [] {
        silenceQtMessages();
        return fuzzDeck();
    }();
    const auto input
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto result = ReadingFile::read(input, deck);
    FUZZ_CHECK(result.ok() == result.reading.has_value());
    FUZZ_CHECK(!ReadingFile::faultText(result).isEmpty() || result.ok());
    if (!result.ok())
        return 0;

    const auto &reading = *result.reading;
    FUZZ_CHECK(reading.spreadSize == 1 || reading.spreadSize == 3 || reading.spreadSize == 10);
    FUZZ_CHECK(reading.cards.size() == reading.spreadSize);
    QSet<QString> ids;
    for (const auto &dealt : reading.cards) {
        FUZZ_CHECK(!ids.contains(dealt.card.id));
        ids.insert(dealt.card.id);
        bool inDeck = false;
        for (const auto &card : deck)
            inDeck = inDeck || card.id == dealt.card.id;
        FUZZ_CHECK(inDeck);
    }
    FUZZ_CHECK(reading.context.question.size() <= ReadingFile::maxQuestionLength);
    FUZZ_CHECK(ReadingFile::isWritable(reading));
    const auto again = ReadingFile::read(ReadingFile::write(reading), deck);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(sameReading(*again.reading, reading));
    return 0;
}
