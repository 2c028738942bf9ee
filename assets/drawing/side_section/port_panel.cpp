// The port panel in front of the piston, shaded like the bore, with its two windows and the
// duct mouth.
#include "painting.h"
#include "shading.h"
#include "side_section_colours.h"
#include "side_section_layers.h"

namespace drawing::side_layers {

namespace {

constexpr Box kPanel = {597, 118, 804, 244};

bool inAnyOpening(Point2 p) {
  return portPanelLeftWindow().contains(p) || portPanelRightWindow().contains(p) ||
         portPanelDuctMouth().contains(p);
}

}  // namespace

const RoundedPolygon& portPanelLeftWindow() {
  // Four-sided, its top edge falling to the right from the rounded top-left corner.
  static const RoundedPolygon window({{610, 138}, {635, 138}, {700, 164}, {700, 239}, {610, 239}},
                                     10);
  return window;
}

const Ellipse& portPanelRightWindow() {
  static const Ellipse window{{745.5, 191.5}, 29, 42};
  return window;
}

const RoundedPolygon& portPanelDuctMouth() {
  // Open from the panel's top edge, narrowing down and to the right to a point.
  static const RoundedPolygon mouth(
      {{kDuctLeft, 100}, {kDuctRight, 100}, {kDuctRight, 118}, {780, 146}, {kDuctLeft, 118}}, 2);
  return mouth;
}

void drawPortPanel(Canvas& canvas) {
  paintArea(canvas, kPanel, [](int x, int y, Point2 p) -> std::optional<ColourIndex> {
    if (inAnyOpening(p)) return std::nullopt;
    return boreShade(x, y);
  });
}

}  // namespace drawing::side_layers
