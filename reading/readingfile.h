#pragma once

#include "deck/card.h"
#include "deck/dealtcard.h"
#include "reading/readingcontext.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// A reading kept in a file: its spread, its cards in spread order and what it says about itself.
struct SavedReading
{
    int spreadSize = 0;
    DealtCards cards;
    ReadingContext context;
};

// The reading file: a small JSON text that people can read, described in docs/reading-file.md.
// Only the reading's own fields are read back; the card names and positions written beside the
// ids are for people.
namespace ReadingFile {

// The file name's extension, without its dot.
inline constexpr char16_t suffix[] = u"nivola-reading";
// The value of the "format" field that marks the file as a reading.
inline constexpr char16_t formatName[] = u"nivola-reading";
inline constexpr int version = 1;
// No reading comes near this: ten cards and a question make about 2 KiB.
inline constexpr qint64 maxBytes = 64 * 1024;
inline constexpr int maxQuestionLength = 300;

enum class Fault {
    None,
    Unreadable,
    TooLarge,
    NotAReading,
    LaterVersion,
    UnknownCard,
    CardTwice,
    WrongCount,
};

struct Result
{
    std::optional<SavedReading> reading;
    Fault fault = Fault::None;
    // What the fault concerns: the card id, the card's name, the version, the system's error...
    QString detail;

    bool ok() const { return fault == Fault::None; }
};

// Whether a reading of this spread with these cards can be written and read back.
bool isWritable(const SavedReading &reading);
QByteArray write(const SavedReading &reading);
// Reads a reading of the cards of deck; the cards come back as the deck's own records.
Result read(const QByteArray &contents, const QList<Card> &deck);
Result readFile(const QString &path, const QList<Card> &deck);
// One or two sentences for the user on why a file was refused.
QString faultText(const Result &result);

} // namespace ReadingFile
