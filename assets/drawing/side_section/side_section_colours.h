#pragma once

#include <array>

#include "palette.h"

// The colour-table entries that paint the side sections.
namespace drawing::side_colours {

constexpr ColourIndex kBackground = 255;
constexpr ColourIndex kRimRing = 225;
constexpr ColourIndex kDisc = 70;
constexpr ColourIndex kHousing = 75;
constexpr ColourIndex kRod = 220;
constexpr ColourIndex kPistonFlat = 45;             // #0000FF
constexpr ColourIndex kPistonFlatAt36Degrees = 18;  // #0000F3, picture 13's piston only
constexpr ColourIndex kSectionFace = 250;

// Dark to light; curved surfaces step through these with neighbouring steps dithered.
constexpr std::array<ColourIndex, 8> kCyanShades = {47, 25, 54, 26, 61, 27, 68, 28};
constexpr std::array<ColourIndex, 9> kBlueShades = {13, 41, 14, 42, 15, 43, 16, 44, 17};
constexpr std::array<ColourIndex, 8> kGreyShades = {83, 35, 126, 36, 169, 37, 212, 38};

constexpr ColourIndex kGreyFlat = 212;
constexpr ColourIndex kGreyFlatLight = 38;

// The crank's ochres, most used first.
constexpr std::array<ColourIndex, 4> kOchres = {202, 166, 196, 160};
constexpr std::array<ColourIndex, 2> kHubLine = {124, 118};

// Dark maroon, mostly the first.
constexpr std::array<ColourIndex, 5> kMaroons = {76, 1, 2, 77, 29};

}  // namespace drawing::side_colours
