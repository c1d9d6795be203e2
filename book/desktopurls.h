#pragma once

#include <QUrl>

#include <functional>

// The desktop's URL handler, behind a seam so that tests can watch it without opening anything.
namespace DesktopUrls {
using Handler = std::function<void(const QUrl &)>;
void open(const QUrl &url);
// Replaces the handler; an empty handler restores the desktop's. Returns the previous one.
Handler setHandler(Handler handler);
} // namespace DesktopUrls
