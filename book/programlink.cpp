/*
 * Maps a link of the program's own scheme to an action by comparing its whole path with a fixed
 * table.
 */
#include "book/programlink.h"

#include <QString>

#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace ProgramLink {

std::optional<Action> actionOf(const QUrl &url)
{
    if (url.scheme() != QStringView(scheme) || !url.host().isEmpty() || url.hasQuery()
        || url.hasFragment())
        return std::nullopt;
    static const std::array<std::pair<QString, Action>, 5> actions { {
        { u"yes-no"_s, Action::DealYesNo },
        { u"timeline"_s, Action::DealTimeline },
        { u"celtic-cross"_s, Action::DealCelticCross },
        { u"book"_s, Action::Book },
        { u"lay-out"_s, Action::LayOutCards },
    } };
    const auto path = url.path();
    for (const auto &[name, action] : actions) {
        if (path == name)
            return action;
    }
    return std::nullopt;
}

} // namespace ProgramLink
