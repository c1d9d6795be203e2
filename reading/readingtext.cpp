/*
 * Builds a reading as a list of sections, joined at the end by blank lines: the title, a one-card
 * answer, the cards, the summary and the reading. The overload with a context calls the plain one
 * and splices its lines in after the title, so the text must go on starting with exactly that
 * title.
 */
#include "reading/readingtext.h"

#include "deck/deck.h"
#include "reading/readingdocument.h"
#include "reading/spreadsummary.h"
#include "reading/yesnoverdict.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// The non-blank lines of a summary or reading, as the document makes paragraphs of them.
QStringList paragraphLines(const QString &text)
{
    QStringList lines;
    const auto pieces = text.split(u'\n');
    for (const auto &piece : pieces) {
        // Text ending in a newline leaves an empty last piece: "a\nb\n" splits into "a", "b" and
        // "".
        if (!piece.trimmed().isEmpty())
            lines.append(piece);
    }
    return lines;
}

} // namespace

QString readingText(int spreadSize, const DealtCards &cards)
{
    // Sections are separated by one blank line.
    QStringList sections { spreadTitle(spreadSize) };

    // first() needs a card, so an empty one-card spread gets no answer.
    if (spreadSize == 1 && !cards.isEmpty()) {
        const auto verdict = yesNoVerdict(cards.first().card, cards.first().reversed);
        // One arg() call fills both places at once, so a percent sign in the answer is not taken
        // for a place.
        sections.append(u"Answer — %1\n%2"_s.arg(verdict.answer, verdict.reason));
    }

    // The index picks the label, so cards must come in spread order.
    for (int i = 0; i < cards.size(); ++i) {
        const auto &dealt = cards.at(i);
        QStringList lines;
        if (spreadSize == 3)
            lines.append(timelineLabel(i));
        lines.append(dealt.reversed ? dealt.card.name + u" (R)"_s : dealt.card.name);
        if (spreadSize == 10)
            lines.append(celticCrossPosition(i));
        // Without a meaning the card keeps its name and any label.
        if (const auto *meaning = Deck::instance().meaningFor(dealt.card.id)) {
            lines.append(dealt.reversed ? u"Reversed — "_s + meaning->reversed
                                        : u"Upright — "_s + meaning->upright);
        }
        sections.append(lines.join(u'\n'));
    }

    sections.append(
        (QStringList { u"— Summary —"_s } + paragraphLines(spreadSummary(cards))).join(u'\n'));
    sections.append(
        (QStringList { u"— Reading —"_s } + paragraphLines(spreadReading(cards))).join(u'\n'));
    return sections.join(u"\n\n"_s) + u'\n';
}

QString readingText(int spreadSize, const DealtCards &cards, const ReadingContext &context)
{
    const auto text = readingText(spreadSize, cards);
    const auto title = spreadTitle(spreadSize);
    // With title "T", "T\n\nA\n" becomes "T\n", the context lines, then "\n\nA\n", which keeps the
    // blank line.
    return title + u'\n' + readingContextLines(context).join(u'\n') + text.mid(title.size());
}
