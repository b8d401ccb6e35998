// Putting the values into a player text.
#include "game/PlayerText.h"

#include <utility>

namespace talvo {

std::string FillIn(std::string_view text, const std::vector<std::string> &values)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto place = static_cast<std::size_t>(text[i + 1] - '1');
            if (place < values.size()) {
                filled += values[place];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

PlayerValue PlayerValue::NameList(std::vector<TextTemplate> names)
{
    PlayerValue value("");
    value.Names = std::move(names);
    return value;
}

std::vector<std::string> ValuesOf(const PlayerText &text,
                                  const std::function<std::string(const TextTemplate &)> &name)
{
    std::vector<std::string> values;
    values.reserve(text.Values.size());
    for (const PlayerValue &value : text.Values) {
        std::string shown = value.Text;
        for (std::size_t i = 0; i < value.Names.size(); ++i)
            shown += (i == 0 ? "" : ", ") + name(value.Names[i]);
        values.push_back(std::move(shown));
    }
    return values;
}

std::string English(const PlayerText &text)
{
    return FillIn(text.Template.English, ValuesOf(text, [](const TextTemplate &name) { return name.English; }));
}

// No context: no translation is ever found for it.
PlayerText AsIs(std::string text)
{
    return {{"", "%1"}, {std::move(text)}};
}

} // namespace talvo
