#include "reading/readingcontext.h"

#include "reading/readingdocument.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

QStringList readingContextLines(const ReadingContext &context)
{
    // The program's texts are English, so its dates are too, whatever the system's locale.
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const auto onOff = [](bool on) {
        return on ? u"on"_s : u"off"_s;
    };
    QStringList lines { u"%1 · Major Arcana %2 · Reversal %3"_s.arg(
        english.toString(context.madeAt, u"d MMMM yyyy, HH:mm"_s), onOff(context.majorOnly),
        onOff(context.allowReversed)) };
    const auto question = context.question.simplified();
    if (!question.isEmpty())
        lines.append(u"Question: %1"_s.arg(question));
    return lines;
}

QString readingFileStem(int spreadSize, const ReadingContext &context)
{
    // "Yes / No" holds a folder separator.
    auto spread = spreadTitle(spreadSize).replace(u" / "_s, u"-"_s).remove(u'/');
    return u"Nivola Tarot — %1 %2"_s.arg(spread, context.madeAt.toString(u"yyyy-MM-dd HH.mm.ss"_s));
}
