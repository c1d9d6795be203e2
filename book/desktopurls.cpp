/*
 * Passes a URL to the installed handler, or to QDesktopServices when none is set.
 */
#include "book/desktopurls.h"

#include <QDesktopServices>

namespace DesktopUrls {
namespace {
Handler &installedHandler()
{
    static Handler handler;
    return handler;
}
} // namespace

void open(const QUrl &url)
{
    if (const auto &handler = installedHandler())
        handler(url);
    else
        QDesktopServices::openUrl(url);
}

Handler setHandler(Handler handler)
{
    // The old handler is moved out before being overwritten, so the caller can reinstall it.
    auto previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}
} // namespace DesktopUrls
