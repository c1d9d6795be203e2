/*
 * Remembers the heading key of each page asked for, and the file lists of compiled-in folders, so
 * that repeated lookups need not read the pages again. Folders on disk are listed afresh each
 * time, and a page on disk is read again when its times or size differ.
 */
#include "book/pageheadings.h"

#include "book/bookpages.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

PageHeadings &PageHeadings::instance()
{
    static PageHeadings headings;
    return headings;
}

QStringList PageHeadings::pageFiles(const QString &folderPath)
{
    const bool resource = folderPath.startsWith(u':');
    if (resource) {
        const auto it = resourceFolders.constFind(folderPath);
        if (it != resourceFolders.constEnd())
            return it.value();
    }
    const auto files = QDir(folderPath).entryList({ u"*.htm"_s, u"*.html"_s }, QDir::Files);
    if (resource)
        resourceFolders.insert(folderPath, files);
    return files;
}

std::optional<QString> PageHeadings::keyOf(const QString &path)
{
    const bool resource = path.startsWith(u':');
    Page page;
    if (!resource) {
        // Taken before the page is read: if the file changes in between, the older stamp is stored
        // and the next lookup reads it again.
        const QFileInfo info(path);
        page.modified = info.lastModified();
        page.changed = info.metadataChangeTime();
        page.size = info.size();
    }
    const auto it = pages.constFind(path);
    if (it != pages.constEnd() && it->modified == page.modified && it->changed == page.changed
        && it->size == page.size)
        return it->key;

    bool opened = false;
    const auto text = BookPages::readPage(path, &opened);
    // A page that cannot be opened or has no heading is remembered too, as having no key.
    page.key = opened ? BookPages::headingKey(text) : std::nullopt;
    pages.insert(path, page);
    return page.key;
}
