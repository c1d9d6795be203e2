/*
 * Matches cards to the book's HTML pages by comparing a card's lower-cased name with a key made
 * from each page's heading. The lookups walk the folders in order and ask PageHeadings for file
 * names and keys; it calls readPage() and headingKey() here for keys it does not hold. The first
 * page with a given key wins, so folder order decides between duplicates.
 */
#include "book/bookpages.h"

#include "book/pageheadings.h"
#include "deck/locations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The tags are matched literally and case-sensitively, so a heading tag with attributes is not
// recognised.
std::optional<QString> taggedText(const QString &text, const QString &open, const QString &close)
{
    const auto start = text.indexOf(open);
    const auto end = text.indexOf(close);
    if (start < 0 || end < 0)
        return std::nullopt;
    const auto from = start + open.size();
    return text.mid(from, end - from).trimmed();
}

std::optional<QString> rawHeading(const QString &pageText)
{
    // An empty h2 pair still wins over h1, because the optional then holds an empty string.
    if (auto h2 = taggedText(pageText, u"<h2>"_s, u"</h2>"_s))
        return h2;
    return taggedText(pageText, u"<h1>"_s, u"</h1>"_s);
}

bool isNumbering(const QString &prefix)
{
    // all_of is true for an empty prefix; headingKey() rules that case out by requiring the dot to
    // be past position 0.
    const bool numeral = std::all_of(prefix.cbegin(), prefix.cend(),
        [](QChar c) { return c == u'I' || c == u'V' || c == u'X'; });
    if (numeral || prefix == u"Zero"_s)
        return true;
    bool ok = false;
    const int number = prefix.toInt(&ok, 10);
    return ok && number >= 1;
}

} // namespace

namespace BookPages {

QString readPage(const QString &path, bool *opened)
{
    QFile file(path);
    const bool ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (opened)
        *opened = ok;
    return ok ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList folders()
{
    return Locations::candidates(u"html"_s);
}

QString heading(const QString &pageText)
{
    return rawHeading(pageText).value_or(QString());
}

std::optional<QString> headingKey(const QString &pageText)
{
    auto title = rawHeading(pageText);
    if (!title)
        return std::nullopt;
    auto text = *title;
    const auto dot = text.indexOf(u". "_s);
    // "XII. The Hanged Man" has its dot at 3; "XII" is a numbering, so the text from position 5
    // remains and the key is "the hanged man". A prefix that is no numbering stays part of the
    // title.
    if (dot > 0 && isNumbering(text.left(dot)))
        text = text.mid(dot + 2).trimmed();
    auto key = text.toLower();
    const auto comma = key.indexOf(u',');
    if (comma >= 0 && key.left(comma).trimmed() == u"strength"_s)
        key = u"strength"_s;
    if (key == u"the last judgement"_s)
        key = u"judgement"_s;
    return key;
}

} // namespace BookPages

namespace {

// Walks the book's pages in lookup order, folder by folder, until `visit` returns true.
template<typename Visit> void forEachPage(Visit visit)
{
    // A link click looks up every card of the deck: the pages are read once, not per lookup.
    auto &headings = PageHeadings::instance();
    for (const auto &folderPath : BookPages::folders()) {
        const QDir folder(folderPath);
        if (!folder.exists())
            continue;
        const auto files = headings.pageFiles(folderPath);
        for (const auto &fileName : files) {
            const auto path = folder.filePath(fileName);
            const auto key = headings.keyOf(path);
            // A page without a heading has no key and is passed over.
            if (key && visit(*key, path))
                return;
        }
    }
}

} // namespace

QString bookPageFor(const Card &card)
{
    const auto wanted = card.name.toLower();
    QString found;
    forEachPage([&](const QString &key, const QString &path) {
        if (key != wanted)
            return false;
        found = path;
        return true;
    });
    return found;
}

QHash<QString, QString> bookPagesFor(const QList<Card> &cards)
{
    QSet<QString> wanted;
    for (const auto &card : cards)
        wanted.insert(card.name.toLower());
    // Counts distinct names, since the set merges cards of the same name. The walk can end once
    // each name has its page, without looking at the remaining ones.
    auto left = wanted.size();
    QHash<QString, QString> found;
    forEachPage([&](const QString &key, const QString &path) {
        // The first page with a card's heading is that card's page.
        if (!wanted.contains(key) || found.contains(key))
            return false;
        found.insert(key, path);
        return --left == 0;
    });
    return found;
}
