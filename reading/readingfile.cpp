/*
 * Saves a reading as JSON text and turns such text back into a reading. Writing assembles the text
 * by hand, which fixes the order and layout of the fields, and borrows Qt's JSON writer just for
 * quoting strings. Reading parses with Qt, then checks field by field and stops at the first
 * failure. Its Result carries either the reading or a fault with a detail, which faultText() makes
 * into a sentence. isWritable() tells beforehand whether a reading meets the rules that read()
 * applies to its size, cards, time and question; write() does not ask it.
 */
#include "reading/readingfile.h"

#include "reading/cardposition.h"
#include "reading/readingdocument.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace ReadingFile {

namespace {

bool isSpreadSize(int n)
{
    return n == 1 || n == 3 || n == 10;
}

// A string as JSON writes it, quotes and escapes included.
QByteArray jsonString(const QString &text)
{
    // A JSON document takes an array or object at its root, so the string is wrapped in an array
    // and the two brackets are cut off again. For a"b the compact text is ["a\"b"], 8 bytes, and
    // the 6 from index 1 are the quoted string.
    const auto array = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray jsonBool(bool value)
{
    return value ? "true"_ba : "false"_ba;
}

// The time with the offset from UTC it was made at, to the second: what ISO 8601 writes.
QString isoTime(const QDateTime &time)
{
    // Qt writes a plain local time in ISO form without an offset, which would mean another moment
    // in another time zone. Converted first, 14:05:09 two hours ahead of UTC ends in +02:00.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

Result refused(Fault fault, const QString &detail = QString())
{
    return Result { std::nullopt, fault, detail };
}

// A whole number held by a JSON value, which keeps every number as a double.
std::optional<int> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is tested before the cast, since converting a double beyond int's range is
    // undefined behaviour. The cast drops any fraction, so 3.5 becomes 3, differs from the
    // original and is refused.
    if (number < -1e9 || number > 1e9 || number != double(int(number)))
        return std::nullopt;
    return int(number);
}

QString cardCount(qsizetype n)
{
    return n == 1 ? u"1 card"_s : u"%1 cards"_s.arg(n);
}

// The pointer leads into the caller's list and holds only as long as that list is neither changed
// nor destroyed.
const Card *cardWithId(const QList<Card> &deck, const QString &id)
{
    for (const auto &card : deck) {
        if (card.id == id)
            return &card;
    }
    return nullptr;
}

} // namespace

bool isWritable(const SavedReading &reading)
{
    if (!isSpreadSize(reading.spreadSize) || reading.cards.size() != reading.spreadSize
        || !reading.context.madeAt.isValid() || reading.context.question.size() > maxQuestionLength)
        return false;
    QSet<QString> ids;
    for (const auto &dealt : reading.cards)
        ids.insert(dealt.card.id);
    // The set drops repeated ids: three cards with ids a, b, a leave two entries, and the reading
    // is not writable.
    return ids.size() == reading.cards.size();
}

QByteArray write(const SavedReading &reading)
{
    const auto &context = reading.context;
    QByteArray text = "{\n";
    // Ends every field with a comma, so it suits only fields that another follows. The card list
    // comes last and is written without it, as JSON allows no comma before a closing brace.
    const auto field = [&text](const char *name, const QByteArray &value) {
        text += "    \""_ba + name + "\": "_ba + value + ",\n"_ba;
    };
    field("format", jsonString(QString::fromUtf16(formatName)));
    field("version", QByteArray::number(version));
    field("spread", jsonString(spreadTitle(reading.spreadSize)));
    field("spreadSize", QByteArray::number(reading.spreadSize));
    field("madeAt", jsonString(isoTime(context.madeAt)));
    field("question", jsonString(context.question));
    field("majorOnly", jsonBool(context.majorOnly));
    field("allowReversed", jsonBool(context.allowReversed));
    text += "    \"cards\": [\n";
    for (int i = 0; i < reading.cards.size(); ++i) {
        const auto &dealt = reading.cards.at(i);
        // read() takes just the id and the orientation from a card's entry; the position and the
        // name, like the spread's title above, are there for whoever opens the file. The comma is
        // left out after the last card.
        text += "        { \"position\": " + jsonString(positionName(reading.spreadSize, i))
            + ", \"id\": " + jsonString(dealt.card.id) + ", \"name\": "
            + jsonString(dealt.card.name) + ", \"reversed\": " + jsonBool(dealt.reversed) + " }"
            + (i + 1 < reading.cards.size() ? ",\n" : "\n");
    }
    text += "    ]\n}\n";
    return text;
}

Result read(const QByteArray &contents, const QList<Card> &deck)
{
    if (contents.size() > maxBytes)
        return refused(Fault::TooLarge);
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(contents, &error);
    if (error.error != QJsonParseError::NoError)
        return refused(Fault::NotAReading, u"it is not JSON text"_s);
    const auto root = document.object();
    // For a root that is not an object, object() gives an empty one, so looking up the format is
    // harmless before the kind of root is known.
    if (!document.isObject() || root.value(u"format"_s).toString() != QStringView(formatName))
        return refused(Fault::NotAReading, u"it does not say it is a reading"_s);

    // Asked first: a later version may have changed anything else.
    const auto fileVersion = wholeNumber(root.value(u"version"_s));
    // A missing version is no number either and ends here, before the value is dereferenced.
    if (!fileVersion || *fileVersion < 1)
        return refused(Fault::NotAReading, u"its format version is not a number from 1 up"_s);
    if (*fileVersion > version)
        return refused(Fault::LaterVersion, QString::number(*fileVersion));

    SavedReading reading;
    const auto spreadSize = wholeNumber(root.value(u"spreadSize"_s));
    if (!spreadSize || !isSpreadSize(*spreadSize))
        return refused(Fault::NotAReading, u"its spread is not one of 1, 3 or 10 cards"_s);
    reading.spreadSize = *spreadSize;

    const auto madeAt = root.value(u"madeAt"_s);
    reading.context.madeAt = QDateTime::fromString(madeAt.toString(), Qt::ISODate);
    if (!madeAt.isString() || !reading.context.madeAt.isValid())
        return refused(Fault::NotAReading, u"its date and time are not ISO 8601"_s);
    // Kept to the second, as it is written.
    reading.context.madeAt = reading.context.madeAt.addMSecs(-reading.context.madeAt.time().msec());
    const auto question = root.value(u"question"_s);
    // The question may be absent and is then empty, but a JSON null or a number in its place is
    // refused.
    if (!question.isUndefined() && !question.isString())
        return refused(Fault::NotAReading, u"its question is not a text"_s);
    reading.context.question = question.toString();
    if (reading.context.question.size() > maxQuestionLength) {
        return refused(Fault::NotAReading,
            u"its question is longer than %1 characters"_s.arg(maxQuestionLength));
    }
    const auto majorOnly = root.value(u"majorOnly"_s);
    const auto allowReversed = root.value(u"allowReversed"_s);
    // toBool() would quietly give false for a missing or mistyped switch, so the types are checked
    // first.
    if (!majorOnly.isBool() || !allowReversed.isBool())
        return refused(Fault::NotAReading, u"its switches are not true or false"_s);
    reading.context.majorOnly = majorOnly.toBool();
    reading.context.allowReversed = allowReversed.toBool();

    const auto cards = root.value(u"cards"_s);
    if (!cards.isArray())
        return refused(Fault::NotAReading, u"its cards are not a list"_s);
    QSet<QString> ids;
    for (const auto &entry : cards.toArray()) {
        const auto object = entry.toObject();
        const auto id = object.value(u"id"_s);
        const auto reversed = object.value(u"reversed"_s);
        if (!entry.isObject() || !id.isString() || !reversed.isBool())
            return refused(Fault::NotAReading, u"a card has no id or orientation"_s);
        // Everything about the card but its orientation comes from the deck passed in, whatever
        // name the file gives it.
        const auto *card = cardWithId(deck, id.toString());
        if (!card)
            return refused(Fault::UnknownCard, id.toString());
        // Checked after the lookup, so that the message can give the card's name instead of its
        // id.
        if (ids.contains(card->id))
            return refused(Fault::CardTwice, card->name);
        ids.insert(card->id);
        reading.cards.append(DealtCard { *card, reversed.toBool() });
    }
    // The count is compared once every entry has passed, so an unknown or repeated card is
    // reported ahead of a wrong number. Two cards in a spread of 3 give "Timeline takes 3 cards,
    // the file holds 2 cards".
    if (reading.cards.size() != reading.spreadSize) {
        return refused(Fault::WrongCount,
            u"%1 takes %2, the file holds %3"_s.arg(spreadTitle(reading.spreadSize),
                cardCount(reading.spreadSize), cardCount(reading.cards.size())));
    }
    return Result { reading, Fault::None, QString() };
}

Result readFile(const QString &path, const QList<Card> &deck)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(Fault::Unreadable, file.errorString());
    // A file that is not a regular one tells no size: only so much of it is read.
    if (file.size() > maxBytes)
        return refused(Fault::TooLarge);
    // One byte over the limit is enough for read() to see that the contents are too large and
    // refuse them, instead of parsing a text cut off at the limit.
    const auto contents = file.read(maxBytes + 1);
    // A failed read can return the same empty array as an empty file, so the error state tells
    // them apart.
    if (file.error() != QFileDevice::NoError)
        return refused(Fault::Unreadable, file.errorString());
    return read(contents, deck);
}

QString faultText(const Result &result)
{
    switch (result.fault) {
    case Fault::None:
        return QString();
    case Fault::Unreadable:
        return u"The file cannot be read: %1."_s.arg(result.detail);
    case Fault::TooLarge:
        return u"The file is larger than any reading could be (over %1 KiB)."_s.arg(
            maxBytes / 1024);
    case Fault::NotAReading:
        return u"The file is not a reading of this program: %1."_s.arg(result.detail);
    case Fault::LaterVersion:
        // The first arg() fills %1 and the second %2. The detail read() gives for this fault is a
        // number in digits, so it brings in no marker of its own.
        return u"The reading was saved by a later version of the program (format %1; this "
               u"version reads format %2)."_s.arg(result.detail)
                   .arg(version);
    case Fault::UnknownCard:
        return u"The reading names a card that the deck does not hold: “%1”."_s.arg(result.detail);
    case Fault::CardTwice:
        return u"The reading holds the same card twice: %1."_s.arg(result.detail);
    case Fault::WrongCount:
        return u"The reading has the wrong number of cards for its spread: %1."_s.arg(
            result.detail);
    }
    return QString();
}

} // namespace ReadingFile
