/*
 * Paints one side section: the fixed parts back to front, then the crank, rod, piston and port
 * panel placed for the angle, each over the ones before.
 */
#include "side_section.h"

#include "crank_mechanism.h"
#include "side_section_colours.h"
#include "side_section_layers.h"

namespace drawing {

Canvas drawSideSection(double thetaDegrees) {
  using namespace side_layers;
  Canvas canvas(side_colours::kBackground);
  drawDiscAndRimRing(canvas);
  drawHousing(canvas);
  drawLiner(canvas);
  // Copied before the bearing rings as well, so the piston's openings show the liner and housing,
  // never those rings.
  const Canvas behindPiston = canvas;
  drawBearingAndGapRings(canvas);

  const CrankMechanism mechanism = CrankMechanism::at(thetaDegrees);
  drawCrank(canvas, mechanism);
  drawConnectingRod(canvas, mechanism);
  drawPiston(canvas, mechanism, behindPiston);
  drawPortPanel(canvas);
  return canvas;
}

}  // namespace drawing
