#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Resource paths (":/…") become qrc URLs, everything else a local-file URL.
QUrl pathToUrl(const QString &path);
// The file a URL names: ":/…" for qrc URLs, a local path for file URLs, else the URL's text.
QString localPathForUrl(const QUrl &url);

// The desktop's URL handler, behind a seam so that tests can watch it without opening anything.
namespace DesktopUrls {
using Handler = std::function<void(const QUrl &)>;
void open(const QUrl &url);
// Replaces the handler; an empty handler restores the desktop's. Returns the previous one.
Handler setHandler(Handler handler);
} // namespace DesktopUrls
