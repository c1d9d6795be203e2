#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// What the card-to-page lookup needs of the book's folders, read once instead of on every
// lookup: the page files of a folder and the heading key of each page. Folders and pages in
// the compiled-in resources cannot change while the program runs; a folder on disk is listed
// afresh every time, and a page on disk is read again when its modification or change time or
// its size is no longer what it was.
class PageHeadings
{
public:
    static PageHeadings &instance();

    // The names of the folder's page files in the folder's default order.
    QStringList pageFiles(const QString &folderPath);
    // The page's heading key; nothing when it cannot be opened or has no heading.
    std::optional<QString> keyOf(const QString &path);

private:
    struct Page
    {
        QDateTime modified;
        QDateTime changed;
        qint64 size = -1;
        std::optional<QString> key;
    };

    QHash<QString, QStringList> resourceFolders;
    QHash<QString, Page> pages;
};
