// Putting the values into a player text.
#include "game/PlayerText.h"

namespace talvo {

std::string FillIn(std::string_view text, const std::vector<std::string> &values)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t place = next >= '1' && next <= '9' ? std::size_t(next - '1') : values.size();
        if (text[i] == '%' && place < values.size()) {
            filled += values[place];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::string English(const PlayerText &text)
{
    return FillIn(text.Template.English, text.Values);
}

} // namespace talvo
