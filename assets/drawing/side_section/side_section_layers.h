#pragma once

#include "canvas.h"
#include "crank_mechanism.h"
#include "shapes.h"

// The layers of a side section, back to front; each paints over the ones before it.
namespace drawing::side_layers {

void drawDiscAndRimRing(Canvas& canvas);
void drawHousing(Canvas& canvas);
void drawLiner(Canvas& canvas);
void drawBearingAndGapRings(Canvas& canvas);
void drawCrank(Canvas& canvas, const CrankMechanism& mechanism);
void drawConnectingRod(Canvas& canvas, const CrankMechanism& mechanism);
// `behindPiston` is the picture before any moving part: what the piston's openings show.
void drawPiston(Canvas& canvas, const CrankMechanism& mechanism, const Canvas& behindPiston);
void drawPortPanel(Canvas& canvas);

// Shapes that more than one layer needs.
// The duct's columns, from the liner's upper face up through the housing to the stub on top.
constexpr int kDuctLeft = 728;
constexpr int kDuctRight = 791;
bool connectingRodContains(const CrankMechanism& mechanism, Point2 p);
// Openings of the port panel; behind them the liner is open too.
const RoundedPolygon& portPanelLeftWindow();
const Ellipse& portPanelRightWindow();
const RoundedPolygon& portPanelDuctMouth();
// The bore's grey, lit like a cylinder across its height; the port panel shares it.
ColourIndex boreShade(int x, int y);
// The duct from the panel's duct mouth up through the housing: its shade across its width.
ColourIndex ductWall(int x, int y);

}  // namespace drawing::side_layers
