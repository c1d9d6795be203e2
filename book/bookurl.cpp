/*
 * Converts between resource paths, local paths and URLs, and resolves a clicked link to an
 * existing file.
 */
#include "book/bookurl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

QUrl pathToUrl(const QString &path)
{
    if (path.startsWith(u':'))
        return QUrl(u"qrc://"_s + path.mid(1), QUrl::TolerantMode);
    return QUrl::fromLocalFile(path);
}

QString localPathForUrl(const QUrl &url)
{
    if (url.scheme() == u"qrc"_s)
        return u":"_s + url.path(QUrl::FullyDecoded);
    const auto local = url.toLocalFile();
    return local.isEmpty() ? url.toString() : local;
}

LinkTarget resolveLink(const QUrl &clicked, const QUrl &baseUrl, const QString &currentPage)
{
    auto target = clicked;
    if (target.isRelative() && !target.isEmpty() && baseUrl.isValid())
        target = baseUrl.resolved(target);
    auto local = localPathForUrl(target);
    // The fallback keeps just the file name: a link resolved to /a/x.htm, with /b/y.htm as the
    // current page, is tried as /b/x.htm.
    if (!QFile::exists(local) && !currentPage.isEmpty() && !currentPage.startsWith(u':')) {
        const auto name = target.path(QUrl::FullyDecoded).split(u'/').last();
        const auto neighbour = QDir(QFileInfo(currentPage).absolutePath()).absoluteFilePath(name);
        if (QFile::exists(neighbour))
            local = neighbour;
    }
    // For a web address, local holds the URL's text, which must not pass for a file.
    if (!QFile::exists(local))
        local.clear();
    return { target, local };
}
