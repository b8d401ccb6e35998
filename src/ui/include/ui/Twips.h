// Dialog layouts are given in twips: 1440 per inch, 15 per pixel at 96 dpi.
#pragma once

#include "render/TwipsPerPixel.h"

#include <QRect>
#include <QSize>

namespace talvo {

constexpr int Twips(int twips) { return twips / TwipsPerPixel; }

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

constexpr QSize TwipsSize(int width, int height) { return {Twips(width), Twips(height)}; }

} // namespace talvo
