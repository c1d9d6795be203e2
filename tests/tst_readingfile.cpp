#include "reading/readingfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Twelve cards: ten majors and two minors, enough for every spread.
QList<Card> fixtureDeck()
{
    QList<Card> cards;
    for (int i = 0; i < 10; ++i) {
        const auto id = QString::number(i).rightJustified(2, u'0');
        cards.append(Card {
            id, u"Major %1"_s.arg(i), u"major"_s, {}, {}, u"major_arcana/%1.webp"_s.arg(id) });
    }
    cards.append(Card { u"cups_ace"_s, u"Ace of Cups"_s, u"minor"_s, u"cups"_s, u"ace"_s,
        u"minor_arcana/cups/ace.webp"_s });
    cards.append(Card { u"swords_two"_s, u"Two of \"Swords\""_s, u"minor"_s, u"swords"_s, u"two"_s,
        u"minor_arcana/swords/two.webp"_s });
    return cards;
}

SavedReading readingOf(const QStringList &ids, const QList<bool> &reversed)
{
    const auto deck = fixtureDeck();
    SavedReading reading;
    reading.spreadSize = int(ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        for (const auto &card : deck) {
            if (card.id == ids.at(i))
                reading.cards.append(DealtCard { card, reversed.value(i) });
        }
    }
    reading.context.madeAt = QDateTime::fromString(u"2024-05-01T10:22:07+02:00"_s, Qt::ISODate);
    return reading;
}

// A valid Timeline reading, as a person might write it by hand; the rows below change a piece.
const QByteArray validFile = R"({"format": "nivola-reading", "version": 1, "spreadSize": 3,
  "madeAt": "2024-05-01T10:22:00+02:00", "question": "", "majorOnly": false,
  "allowReversed": true, "cards": [{"id": "00", "reversed": false},
  {"id": "cups_ace", "reversed": true}, {"id": "02", "reversed": false}]})";

} // namespace

class TestReadingFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void writesTheDocumentedText();
    void readsTheCardsAsTheDeckHasThem();
    void refuses_data();
    void refuses();
    void sizeLimit();
    void readsFiles();
    void writableOnlyWhenWhole_data();
    void writableOnlyWhenWhole();
};

void TestReadingFile::roundTrip_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QList<bool>>("reversed");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("madeAt");
    QTest::addColumn<bool>("majorOnly");
    QTest::addColumn<bool>("allowReversed");

    QTest::newRow("yes/no, no question")
        << QStringList { u"cups_ace"_s } << QList<bool> { true } << QString()
        << u"2024-05-01T10:22:07+02:00"_s << false << true;
    QTest::newRow("timeline, a question with quotes and a backslash")
        << QStringList { u"00"_s, u"swords_two"_s, u"09"_s } << QList<bool> { false, true, false }
        << u"Will \"it\" work \\ or not? — ça va ✨"_s << u"2023-12-31T23:59:59-05:30"_s << true
        << false;
    QTest::newRow("celtic cross, in UTC")
        << QStringList { u"09"_s, u"08"_s, u"07"_s, u"06"_s, u"05"_s, u"04"_s, u"03"_s, u"02"_s,
               u"01"_s, u"cups_ace"_s }
        << QList<bool> { true, false, true, false, true, false, true, false, true, false }
        << QString(300, u'q') << u"2024-02-29T00:00:00Z"_s << true << true;
}

void TestReadingFile::roundTrip()
{
    QFETCH(QStringList, ids);
    QFETCH(QList<bool>, reversed);
    QFETCH(QString, question);
    QFETCH(QString, madeAt);
    QFETCH(bool, majorOnly);
    QFETCH(bool, allowReversed);

    auto reading = readingOf(ids, reversed);
    reading.context
        = { QDateTime::fromString(madeAt, Qt::ISODate), majorOnly, allowReversed, question };
    QVERIFY(ReadingFile::isWritable(reading));
    const auto text = ReadingFile::write(reading);
    const auto result = ReadingFile::read(text, fixtureDeck());
    QVERIFY2(result.ok(), qPrintable(ReadingFile::faultText(result)));
    const auto &back = *result.reading;
    QCOMPARE(back.spreadSize, ids.size());
    QStringList backIds;
    QList<bool> backReversed;
    for (const auto &dealt : back.cards) {
        backIds.append(dealt.card.id);
        backReversed.append(dealt.reversed);
    }
    QCOMPARE(backIds, ids);
    QCOMPARE(backReversed, reversed);
    QCOMPARE(back.context.question, question);
    QCOMPARE(back.context.majorOnly, majorOnly);
    QCOMPARE(back.context.allowReversed, allowReversed);
    QCOMPARE(back.context.madeAt, reading.context.madeAt);
    // The time comes back at the offset it was made at, so it reads as the same hour.
    QCOMPARE(back.context.madeAt.offsetFromUtc(), reading.context.madeAt.offsetFromUtc());
    // Written again, it is the same text.
    QCOMPARE(ReadingFile::write(back), text);
}

// The text docs/reading-file.md shows: a change here is a change of the format.
void TestReadingFile::writesTheDocumentedText()
{
    auto reading = readingOf({ u"00"_s, u"cups_ace"_s, u"02"_s }, { false, true, false });
    reading.context.question = u"Should I take the job?"_s;
    reading.context.allowReversed = true;
    const QByteArray expected = R"({
    "format": "nivola-reading",
    "version": 1,
    "spread": "Timeline",
    "spreadSize": 3,
    "madeAt": "2024-05-01T10:22:07+02:00",
    "question": "Should I take the job?",
    "majorOnly": false,
    "allowReversed": true,
    "cards": [
        { "position": "Past", "id": "00", "name": "Major 0", "reversed": false },
        { "position": "Present", "id": "cups_ace", "name": "Ace of Cups", "reversed": true },
        { "position": "Future", "id": "02", "name": "Major 2", "reversed": false }
    ]
}
)";
    QCOMPARE(ReadingFile::write(reading), expected);
}

// The names beside the ids are for people: the deck's own records come back.
void TestReadingFile::readsTheCardsAsTheDeckHasThem()
{
    auto text = validFile;
    text.replace(R"({"id": "00", "reversed": false})",
        R"({"id": "00", "name": "Something Else", "position": "Nowhere", "reversed": false})");
    const auto result = ReadingFile::read(text, fixtureDeck());
    QVERIFY2(result.ok(), qPrintable(ReadingFile::faultText(result)));
    const auto &first = result.reading->cards.first();
    QCOMPARE(first.card.name, u"Major 0"_s);
    QCOMPARE(first.card.file, u"major_arcana/00.webp"_s);
    QCOMPARE(result.reading->cards.at(1).card.suit, u"cups"_s);
    QVERIFY(result.reading->cards.at(1).reversed);
    QVERIFY(result.reading->context.allowReversed);
    QVERIFY(result.reading->context.question.isEmpty());
}

void TestReadingFile::refuses_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<ReadingFile::Fault>("fault");
    // Said in the message, so the user knows what is wrong.
    QTest::addColumn<QString>("said");

    using F = ReadingFile::Fault;
    const QByteArray all = validFile;
    QTest::newRow("empty") << all << ""_ba << F::NotAReading << u"not JSON"_s;
    QTest::newRow("text") << all << "a reading, honestly"_ba << F::NotAReading << u"not JSON"_s;
    QTest::newRow("array") << all << "[1, 2, 3]"_ba << F::NotAReading << u"reading"_s;
    QTest::newRow("cut short") << "]}"_ba
                               << ""_ba << F::NotAReading << u"not JSON"_s;
    QTest::newRow("another format") << "\"nivola-reading\""_ba
                                    << "\"nivola-deck\""_ba << F::NotAReading << u"does not say"_s;
    QTest::newRow("no version") << "\"version\": 1,"_ba
                                << ""_ba << F::NotAReading << u"version"_s;
    QTest::newRow("version as text") << "\"version\": 1"_ba
                                     << "\"version\": \"1\""_ba << F::NotAReading << u"version"_s;
    QTest::newRow("version 0") << "\"version\": 1"_ba
                               << "\"version\": 0"_ba << F::NotAReading << u"version"_s;
    QTest::newRow("version 1.5") << "\"version\": 1"_ba
                                 << "\"version\": 1.5"_ba << F::NotAReading << u"version"_s;
    QTest::newRow("later version") << "\"version\": 1"_ba
                                   << "\"version\": 2"_ba << F::LaterVersion << u"format 2"_s;
    // A later version may have changed anything else; the version is what is said.
    QTest::newRow("later version, other fields")
        << "\"version\": 1, \"spreadSize\": 3"_ba
        << "\"version\": 7, \"layout\": [3]"_ba << F::LaterVersion << u"format 7"_s;
    QTest::newRow("spread of 5") << "\"spreadSize\": 3"_ba
                                 << "\"spreadSize\": 5"_ba << F::NotAReading << u"1, 3 or 10"_s;
    QTest::newRow("no spread") << "\"spreadSize\": 3,"_ba
                               << ""_ba << F::NotAReading << u"1, 3 or 10"_s;
    QTest::newRow("no date") << "\"madeAt\": \"2024-05-01T10:22:00+02:00\","_ba
                             << ""_ba << F::NotAReading << u"ISO 8601"_s;
    QTest::newRow("date in words") << "2024-05-01T10:22:00+02:00"_ba
                                   << "yesterday"_ba << F::NotAReading << u"ISO 8601"_s;
    QTest::newRow("question as a number")
        << "\"question\": \"\""_ba
        << "\"question\": 42"_ba << F::NotAReading << u"question"_s;
    QTest::newRow("question too long") << "\"question\": \"\""_ba
                                       << "\"question\": \""_ba + QByteArray(301, 'q') + "\""_ba
                                       << F::NotAReading << u"300 characters"_s;
    QTest::newRow("switch as text")
        << "\"majorOnly\": false"_ba
        << "\"majorOnly\": \"no\""_ba << F::NotAReading << u"switches"_s;
    QTest::newRow("no switch") << "\"allowReversed\": true,"_ba
                               << ""_ba << F::NotAReading << u"switches"_s;
    QTest::newRow("cards as text")
        << R"("cards": [{"id": "00", "reversed": false},
  {"id": "cups_ace", "reversed": true}, {"id": "02", "reversed": false}])"_ba
        << "\"cards\": \"00 cups_ace 02\""_ba << F::NotAReading << u"not a list"_s;
    QTest::newRow("card without an id") << "\"id\": \"00\", "_ba
                                        << ""_ba << F::NotAReading << u"no id"_s;
    QTest::newRow("id as a number") << "\"id\": \"00\""_ba
                                    << "\"id\": 0"_ba << F::NotAReading << u"no id"_s;
    QTest::newRow("orientation as text")
        << "\"reversed\": true"_ba
        << "\"reversed\": \"yes\""_ba << F::NotAReading << u"orientation"_s;
    QTest::newRow("card as text") << R"({"id": "02", "reversed": false})"_ba
                                  << "\"02\""_ba << F::NotAReading << u"no id"_s;
    QTest::newRow("unknown card") << "\"id\": \"02\""_ba
                                  << "\"id\": \"99\""_ba << F::UnknownCard << u"“99”"_s;
    // Ids are matched exactly, as the deck's are.
    QTest::newRow("id in another case") << "\"cups_ace\""_ba
                                        << "\"Cups_Ace\""_ba << F::UnknownCard << u"“Cups_Ace”"_s;
    QTest::newRow("card twice") << "\"id\": \"02\""_ba
                                << "\"id\": \"cups_ace\""_ba << F::CardTwice << u"Ace of Cups"_s;
    QTest::newRow("too few cards")
        << R"(, {"id": "02", "reversed": false})"_ba
        << ""_ba << F::WrongCount << u"Timeline takes 3 cards, the file holds 2"_s;
    QTest::newRow("too many cards")
        << "\"spreadSize\": 3"_ba
        << "\"spreadSize\": 1"_ba << F::WrongCount << u"Yes / No takes 1 card, the file holds 3"_s;
    QTest::newRow("no cards") << R"({"id": "00", "reversed": false},
  {"id": "cups_ace", "reversed": true}, {"id": "02", "reversed": false})"_ba
                              << ""_ba << F::WrongCount << u"the file holds 0 cards"_s;
}

void TestReadingFile::refuses()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(ReadingFile::Fault, fault);
    QFETCH(QString, said);

    auto text = validFile;
    QVERIFY2(text.contains(from), from.constData());
    text.replace(from, to);
    const auto result = ReadingFile::read(text, fixtureDeck());
    QCOMPARE(result.fault, fault);
    QVERIFY(!result.reading);
    const auto message = ReadingFile::faultText(result);
    QVERIFY2(message.contains(said), qPrintable(message));
}

void TestReadingFile::sizeLimit()
{
    // Spaces after the reading keep it a reading, up to the limit and not beyond.
    auto text = validFile;
    text.append(QByteArray(ReadingFile::maxBytes - text.size(), ' '));
    QVERIFY(ReadingFile::read(text, fixtureDeck()).ok());
    text.append(' ');
    const auto result = ReadingFile::read(text, fixtureDeck());
    QCOMPARE(result.fault, ReadingFile::Fault::TooLarge);
    QVERIFY(ReadingFile::faultText(result).contains(u"64 KiB"_s));
}

void TestReadingFile::readsFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto write = [&dir](const QString &name, const QByteArray &contents) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(contents);
        return file.fileName();
    };

    const auto good = ReadingFile::readFile(write(u"good"_s, validFile), fixtureDeck());
    QVERIFY2(good.ok(), qPrintable(ReadingFile::faultText(good)));
    QCOMPARE(good.reading->cards.size(), 3);

    const auto huge = write(u"huge"_s, QByteArray(ReadingFile::maxBytes * 4, ' '));
    QCOMPARE(ReadingFile::readFile(huge, fixtureDeck()).fault, ReadingFile::Fault::TooLarge);

    const auto missing = ReadingFile::readFile(dir.filePath(u"missing"_s), fixtureDeck());
    QCOMPARE(missing.fault, ReadingFile::Fault::Unreadable);
    QVERIFY2(ReadingFile::faultText(missing).startsWith(u"The file cannot be read: "_s),
        qPrintable(ReadingFile::faultText(missing)));

    // A device that never ends is read only as far as the limit.
    if (QFile::exists(u"/dev/zero"_s)) {
        QCOMPARE(ReadingFile::readFile(u"/dev/zero"_s, fixtureDeck()).fault,
            ReadingFile::Fault::TooLarge);
    }
}

void TestReadingFile::writableOnlyWhenWhole_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<int>("spreadSize");
    QTest::addColumn<bool>("writable");

    QTest::newRow("whole") << QStringList { u"00"_s, u"01"_s, u"02"_s } << 3 << true;
    QTest::newRow("short") << QStringList { u"00"_s, u"01"_s } << 3 << false;
    QTest::newRow("twice") << QStringList { u"00"_s, u"01"_s, u"00"_s } << 3 << false;
    QTest::newRow("no spread") << QStringList { u"00"_s, u"01"_s } << 2 << false;
    QTest::newRow("empty table") << QStringList() << 0 << false;
}

void TestReadingFile::writableOnlyWhenWhole()
{
    QFETCH(QStringList, ids);
    QFETCH(int, spreadSize);
    QFETCH(bool, writable);

    auto reading = readingOf(ids, {});
    reading.spreadSize = spreadSize;
    QCOMPARE(ReadingFile::isWritable(reading), writable);
}

QTEST_GUILESS_MAIN(TestReadingFile)
#include "tst_readingfile.moc"
