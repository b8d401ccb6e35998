// The cube colours' names as the player reads them, in the order of
// CubeColours, marked for translation.
#pragma once

#include "game/Board.h"
#include "game/PlayerText.h"

#include <array>

namespace talvo {

inline constexpr std::array<TextTemplate, CubeColours.size()> ColourNames{
    TALVO_TEXT("talvo::Colours", "red"), TALVO_TEXT("talvo::Colours", "green"),
    TALVO_TEXT("talvo::Colours", "blue"), TALVO_TEXT("talvo::Colours", "yellow"),
    TALVO_TEXT("talvo::Colours", "purple")};

} // namespace talvo
