// The liner: the bore, its light flat faces, the lower port, and the openings behind the port
// panel's windows.
#include "dithered_colours.h"
#include "painting.h"
#include "shading.h"
#include "side_section_colours.h"
#include "side_section_layers.h"

namespace drawing::side_layers {
namespace {

constexpr Box kBore = {501, 118, 963, 341};
constexpr Box kUpperFace = {501, 112, 963, 117};
constexpr Box kLowerFace = {501, 342, 963, 347};
constexpr Box kEndFace = {959, 112, 963, 347};
// Where the duct leaves the upper face and the lower passage enters the lower one.
constexpr Box kUpperFaceGap = {728, 112, 791, 117};
constexpr Box kLowerFaceGap = {696, 342, 752, 347};

const RoundedPolygon& lowerPort() {
  static const RoundedPolygon port({{690, 252}, {808, 252}, {808, 317}, {690, 317}}, 22);
  return port;
}

}  // namespace

ColourIndex boreShade(int x, int y) {
  const double across = (y - CrankMechanism::kCrankCentre.y) / ((kBore.bottom - kBore.top) / 2.0);
  return ditheredShade(side_colours::kGreyShades,
                       litCylinderLevel(across, side_colours::kGreyShades.size()), x, y);
}

void drawLiner(Canvas& canvas) {
  paintArea(canvas, kBore, [](int x, int y, Point2) { return boreShade(x, y); });
  for (const Box& face : {kUpperFace, kLowerFace, kEndFace}) {
    paintArea(canvas, face, [](int x, int y, Point2) -> std::optional<ColourIndex> {
      if (kUpperFaceGap.contains(x, y) || kLowerFaceGap.contains(x, y)) return std::nullopt;
      return side_colours::flatGrey(x, y);
    });
  }
  paintShape(canvas, {690, 252, 808, 317}, lowerPort(),
             [](int, int) { return side_colours::kHousing; });
  // Behind the panel's left window liner and housing are cut away; behind its right window
  // and duct mouth the housing shows.
  paintShape(canvas, {610, 138, 700, 239}, portPanelLeftWindow(),
             [](int, int) { return side_colours::kBackground; });
  paintShape(canvas, {717, 150, 774, 233}, portPanelRightWindow(),
             [](int, int) { return side_colours::kHousing; });
  paintShape(canvas, {728, 112, 791, 146}, portPanelDuctMouth(),
             [](int x, int y) { return ductWall(x, y); });
}

}  // namespace drawing::side_layers
