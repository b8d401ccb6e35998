// The request channel: what a text in the Solved window's label asks of the
// main window when it becomes active again.
#pragma once

#include <string_view>

namespace talvo {

inline constexpr std::string_view SolvedRequest = "Solved!";
inline constexpr std::string_view SaveRequest = "save";
inline constexpr std::string_view LoadRequest = "load";
// "load", one separator, then the path.
inline constexpr char LoadSeparator = '|';

enum class Request { None, NextLevel, Save, Load };

// Exact, case-sensitive, first match wins.
constexpr Request ClassifyRequest(std::string_view caption)
{
    if (caption == SolvedRequest)
        return Request::NextLevel;
    if (caption == SaveRequest)
        return Request::Save;
    if (caption.substr(0, LoadRequest.size()) == LoadRequest)
        return Request::Load;
    return Request::None;
}

// The path of a load request: everything after "load" and its separator,
// empty when the text is too short to hold one.
constexpr std::string_view LoadPathOf(std::string_view caption)
{
    constexpr auto skip = LoadRequest.size() + 1;
    return caption.size() > skip ? caption.substr(skip) : std::string_view{};
}

} // namespace talvo
