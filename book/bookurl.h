#pragma once

#include <QString>
#include <QUrl>

// Resource paths (":/…") become qrc URLs, everything else a local-file URL.
QUrl pathToUrl(const QString &path);
// The file a URL names: ":/…" for qrc URLs, a local path for file URLs, else the URL's text.
QString localPathForUrl(const QUrl &url);

// Where a link clicked in the panel leads: the clicked URL resolved against the document's base,
// and the existing file it names, which is empty for a target outside the book (a web or mail
// address, a broken link). currentPage is the page of the open card entry, if any: a page on
// disk reaches its neighbours by bare file names.
struct LinkTarget
{
    QUrl url;
    QString localFile;
};
LinkTarget resolveLink(const QUrl &clicked, const QUrl &baseUrl, const QString &currentPage);
