// The player's language for the texts that the Qt-free code writes.
#pragma once

#include "game/PlayerText.h"

#include <QString>

namespace talvo {

// The template's translation, or the English where there is none.
QString Translated(const TextTemplate &text);
// The same with the values put in, the names among them translated too.
QString Translated(const PlayerText &text);

} // namespace talvo
