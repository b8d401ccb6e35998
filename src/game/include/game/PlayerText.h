// Texts for the player that the Qt-free code writes, kept translatable.
//
// The game and the solver have no translation system of their own. A text
// they hand to a window is a PlayerText: an English template, marked with
// TALVO_TEXT, with %1, %2 ... where its values go. lupdate is told to read
// TALVO_TEXT as QT_TRANSLATE_NOOP, so the template is collected into the
// translations under its context; the windows look it up there and then put
// the values in (ui/TranslatedText.h). A program without Qt prints English().
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace talvo {

// An English text as the code writes it, and the context its translation is
// filed under.
struct TextTemplate {
    const char *Context = "";
    const char *English = "";
};

// Marks a template for translation; both arguments must be string literals.
#define TALVO_TEXT(context, text) (::talvo::TextTemplate{context, text})

// What goes into one place of a text: a number or a name put in as it is,
// or a list of names that are texts of their own (the colours, say), each
// in the player's language, joined by ", ".
struct PlayerValue {
    PlayerValue(std::string text)
        : Text(std::move(text))
    {
    }
    PlayerValue(const char *text)
        : Text(text)
    {
    }
    static PlayerValue NameList(std::vector<TextTemplate> names);

    std::string Text;
    std::vector<TextTemplate> Names;
};

struct PlayerText {
    TextTemplate Template;
    std::vector<PlayerValue> Values;

    bool Empty() const { return *Template.English == '\0'; }
};

// Puts Values[n - 1] where the text says %n (n from 1 to 9), in one pass,
// so a value that holds a "%" is never read as a place. A place without a
// value, and a "%" before anything else, stay as they are.
std::string FillIn(std::string_view text, const std::vector<std::string> &values);

// The values as they are put in, each name of a list given by `name`.
std::vector<std::string> ValuesOf(const PlayerText &text,
                                  const std::function<std::string(const TextTemplate &)> &name);

// The text in English, values in place.
std::string English(const PlayerText &text);

// A text that comes in the player's language already, or in none (such as
// the C library's message for an error number): shown as it is.
PlayerText AsIs(std::string text);

} // namespace talvo
