// The liner: the bore, its light flat faces, the lower port, and the openings behind the port
// panel's windows.
#include "dithered_colours.h"
#include "painting.h"
#include "shading.h"
#include "side_section_colours.h"
#include "side_section_layers.h"

namespace drawing::side_layers {
namespace {

constexpr Box kBore = FixedParts::kBore;
constexpr Box kLiner = FixedParts::kLiner;
constexpr Box kUpperFace = {kLiner.left, kLiner.top, kLiner.right, kBore.top - 1};
constexpr Box kLowerFace = {kLiner.left, kBore.bottom + 1, kLiner.right, kLiner.bottom};
constexpr Box kEndFace = {959, kLiner.top, kLiner.right, kLiner.bottom};
// Where the duct leaves the upper face and the lower passage enters the lower one.
constexpr Box kUpperFaceGap = {kDuctLeft, kUpperFace.top, kDuctRight, kUpperFace.bottom};
constexpr Box kLowerFaceGap = {696, kLowerFace.top, 752, kLowerFace.bottom};

const RoundedPolygon& lowerPort() {
  constexpr Box kPort = FixedParts::kLowerPort;
  static const RoundedPolygon port({{kPort.left, kPort.top},
                                    {kPort.right, kPort.top},
                                    {kPort.right, kPort.bottom},
                                    {kPort.left, kPort.bottom}},
                                   22);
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
  paintShape(canvas, FixedParts::kLowerPort, lowerPort(),
             [](int, int) { return side_colours::kHousing; });
  // Behind the panel's left window liner and housing are cut away; behind its right window
  // and duct mouth the housing shows.
  paintShape(canvas, {610, 138, 700, 239}, portPanelLeftWindow(),
             [](int, int) { return side_colours::kBackground; });
  paintShape(canvas, {717, 150, 774, 233}, portPanelRightWindow(),
             [](int, int) { return side_colours::kHousing; });
  paintShape(canvas, {kDuctLeft, kUpperFace.top, kDuctRight, 146}, portPanelDuctMouth(),
             [](int x, int y) { return ductWall(x, y); });
}

}  // namespace drawing::side_layers
