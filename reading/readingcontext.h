#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// What a kept reading says about itself besides its cards: when it was made, with which
// switches, and the question it answers.
struct ReadingContext
{
    QDateTime madeAt; // when the cards were dealt or laid out
    bool majorOnly = false;
    bool allowReversed = false;
    QString question; // empty when none was asked
};

// The lines that follow the spread's name at the head of a copied or printed reading: the date
// and time with the switches, then the question when there is one.
QStringList readingContextLines(const ReadingContext &context);

// A file name, without its extension, for keeping the reading of a spread of this size: the
// program, the spread and the time to the second, so that two readings never share one.
QString readingFileStem(int spreadSize, const ReadingContext &context);
