// The texts of the request channel, written and read in one place.
#include "ui/Request.h"

namespace talvo {

namespace {

constexpr std::string_view SolvedText = "Solved!";
constexpr std::string_view SaveText = "save";
constexpr std::string_view LoadText = "load";
// "load", one separator, then the path.
constexpr char LoadSeparator = '|';

} // namespace

LabelRequest LabelRequest::Parse(std::string_view caption)
{
    if (caption == SolvedText)
        return NextLevel();
    if (caption == SaveText)
        return Save();
    if (caption.substr(0, LoadText.size()) != LoadText)
        return {};
    constexpr auto skip = LoadText.size() + 1;
    return Load(std::string(caption.size() > skip ? caption.substr(skip) : std::string_view{}));
}

std::string LabelRequest::Caption() const
{
    switch (Kind) {
    case Request::NextLevel:
        return std::string(SolvedText);
    case Request::Save:
        return std::string(SaveText);
    case Request::Load:
        return std::string(LoadText) + LoadSeparator + Path;
    case Request::None:
        break;
    }
    return {};
}

} // namespace talvo
