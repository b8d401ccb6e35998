// The player's language for the texts that the Qt-free code writes.
#pragma once

#include "game/PlayerText.h"

#include <QString>

namespace talvo {

// The template's translation, or the English where there is none, with the
// values put in.
QString Translated(const PlayerText &text);

} // namespace talvo
