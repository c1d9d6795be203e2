/*
 * Takes over the program's scheme in QDesktopServices while the object lives, and passes on the
 * action a link names as a signal.
 */
#include "book/programlinkhandler.h"

#include <QDesktopServices>
#include <QString>

namespace {
QString schemeName()
{
    return QString::fromUtf16(ProgramLink::scheme);
}
} // namespace

ProgramLinkHandler::ProgramLinkHandler(QObject *parent) : QObject(parent)
{
    // The slot is looked up by this name at run time, so the string must change along with open().
    QDesktopServices::setUrlHandler(schemeName(), this, "open");
}

ProgramLinkHandler::~ProgramLinkHandler()
{
    QDesktopServices::unsetUrlHandler(schemeName());
}

void ProgramLinkHandler::open(const QUrl &url)
{
    if (const auto action = ProgramLink::actionOf(url))
        emit actionRequested(*action);
}
