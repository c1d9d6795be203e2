#pragma once

#include <QUrl>

#include <optional>

// Links of the program's own scheme ("nivola:timeline"), through which a page works the
// program's controls. Only these actions exist, so a page on disk can do no more through them
// than the buttons can.
namespace ProgramLink {

enum class Action { DealYesNo, DealTimeline, DealCelticCross, Book, LayOutCards };

inline constexpr char16_t scheme[] = u"nivola";

// The action a link names; none for any other link, or one of the scheme naming nothing known.
std::optional<Action> actionOf(const QUrl &url);

} // namespace ProgramLink
