#pragma once

#include <cstdint>

namespace viewer {

// The fixed design of the one window: its caption, its client area, the picture area that
// the window clips, and the timer's first interval.
inline constexpr const char* kWindowCaption =
    "        Varnok  Drovemark                     Kestrum                     "
    "Use: ESC , . /  Mouse SpaceBar";

inline constexpr int kClientWidth = 1000;  // pixels: exactly one picture
inline constexpr int kClientHeight = 460;

// The picture area is larger than the client area; its user scale spans all of it.
inline constexpr int kPictureAreaWidth = 1017;  // pixels
inline constexpr int kPictureAreaHeight = 769;
inline constexpr double kPictureAreaScaleWidth = 14.955;  // user units
inline constexpr double kPictureAreaScaleHeight = 14.925;

inline constexpr std::int32_t kFirstTimerInterval = 500;  // milliseconds

}  // namespace viewer
