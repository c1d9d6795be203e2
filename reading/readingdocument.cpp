/*
 * Turns a spread of dealt cards into one HTML document, appended piece by piece to a single
 * string: the title, the answer when the spread is of one card, a block for each card, then the
 * summary and the reading. Card names, meanings, verdicts and the spread's texts pass through
 * htmlEscaped() on the way in, while the titles, labels and position texts fixed in this code go
 * in as they stand. The variant that takes a context builds the plain document first and then
 * inserts its lines under the title.
 */
#include "reading/readingdocument.h"

#include "deck/deck.h"
#include "reading/spreadsummary.h"
#include "reading/yesnoverdict.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

// Sizes other than 1 and 3 all get the last title, 0 included. Titles enter the HTML unescaped, so
// a new one must hold no ampersand or angle bracket.
QString spreadTitle(int spreadSize)
{
    switch (spreadSize) {
    case 1:
        return u"Yes / No"_s;
    case 3:
        return u"Timeline"_s;
    default:
        return u"Modified Celtic Cross"_s;
    }
}

QString timelineLabel(int index)
{
    static const QStringList labels { u"Past"_s, u"Present"_s, u"Future"_s };
    return index >= 0 && index < labels.size() ? labels.at(index) : QString();
}

QString htmlEscaped(const QString &text)
{
    QString escaped = text;
    // Ampersands go first: replaced last, they would also catch those that begin the entities made
    // from angle brackets, and the entity's letters would show in place of the bracket.
    escaped.replace(u'&', u"&amp;"_s);
    escaped.replace(u'<', u"&lt;"_s);
    escaped.replace(u'>', u"&gt;"_s);
    return escaped;
}

QString htmlParagraphs(const QString &text)
{
    QString body = text;
    while (body.endsWith(u'\n'))
        body.chop(1);
    QString html;
    const auto lines = body.split(u'\n');
    for (const auto &line : lines) {
        // Trimming serves this test alone; a line that is kept goes in with its own spaces.
        // "a\n\nb\n" gives two paragraphs, a and b.
        if (!line.trimmed().isEmpty())
            html += u"<p>%1</p>\n"_s.arg(line);
    }
    return html;
}

QString celticCrossPosition(int index)
{
    static const QStringList positions {
        u"This covers him — the present atmosphere, the influence affecting the matter generally."_s,
        u"What crosses him — the nature of the obstacles; if favourable, they are not serious."_s,
        u"What crowns him — the Querent’s aim or ideal; the best that can be achieved, not yet actual."_s,
        u"What is beneath him — the foundation or basis, what has passed into actuality."_s,
        u"What is behind him — the influence just passed, or now passing away."_s,
        u"What is before him — the influence coming into action in the near future."_s,
        u"Himself — the Significator’s position or attitude in the circumstances."_s,
        u"His house — environment and tendencies at work therein (position in life, immediate friends)."_s,
        u"His hopes or fears in the matter."_s,
        u"What will come — the final result, the culmination. Concentrate the intuitive faculty here."_s,
    };
    return index >= 0 && index < positions.size() ? positions.at(index) : QString();
}

QString readingHtml(int spreadSize, const DealtCards &cards)
{
    QString html = u"<!DOCTYPE html><html><body bgcolor=\"#F7F5F0\" text=\"#333333\" "
                   u"link=\"#2B5DB7\">\n"_s;
    // The variant with a context searches for the closing tag and line feed written here, so the
    // two must change together.
    html += u"<h3>%1</h3>\n"_s.arg(spreadTitle(spreadSize));

    if (spreadSize == 1 && !cards.isEmpty()) {
        const auto verdict = yesNoVerdict(cards.first().card, cards.first().reversed);
        html += u"<p><b>Answer — %1</b></p>\n"_s.arg(htmlEscaped(verdict.answer));
        html += u"<p>%1</p>\n"_s.arg(htmlEscaped(verdict.reason));
    }

    for (int i = 0; i < cards.size(); ++i) {
        const auto &dealt = cards.at(i);
        if (spreadSize == 3)
            html += u"<p><b>%1</b></p>\n"_s.arg(timelineLabel(i));
        html += u"<p><b>%1%2</b></p>\n"_s.arg(htmlEscaped(dealt.card.name))
                    .arg(dealt.reversed ? u"&nbsp;&nbsp;(R)"_s : QString());
        if (spreadSize == 10)
            html += u"<p><i>%1</i></p>\n"_s.arg(celticCrossPosition(i));
        // A null meaning leaves the card with its heading lines alone.
        if (const auto *meaning = Deck::instance().meaningFor(dealt.card.id)) {
            if (dealt.reversed) {
                html += u"<p><b><font color=\"#8B2525\">Reversed —</font></b> %1</p>\n"_s.arg(
                    htmlEscaped(meaning->reversed));
            } else {
                html += u"<p><b><font color=\"#1A5B2E\">Upright —</font></b> %1</p>\n"_s.arg(
                    htmlEscaped(meaning->upright));
            }
        }
    }

    html += u"<p><b>— Summary —</b></p>\n"_s;
    // Escaping leaves line feeds alone, so the split into paragraphs still works after it; done
    // the other way round, it would escape the paragraph tags too.
    html += htmlParagraphs(htmlEscaped(spreadSummary(cards)));
    html += u"<p><b>— Reading —</b></p>\n"_s;
    html += htmlParagraphs(htmlEscaped(spreadReading(cards)));
    html += u"</body></html>\n"_s;
    return html;
}

QString readingHtml(int spreadSize, const DealtCards &cards, const ReadingContext &context)
{
    auto html = readingHtml(spreadSize, cards);
    QString head;
    for (const auto &line : readingContextLines(context))
        head += u"<p><i>%1</i></p>\n"_s.arg(htmlEscaped(line));
    const auto titleEnd = u"</h3>\n"_s;
    html.insert(html.indexOf(titleEnd) + titleEnd.size(), head);
    return html;
}
