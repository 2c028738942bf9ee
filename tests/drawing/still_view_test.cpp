// Picture 0, the still view: where it lies on the picture, which colours it may use, and where
// each part of the mechanism shows. The committed file's bytes and run rules are checked with
// the other pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>

#include "still_view.h"

namespace {

using drawing::Canvas;
using drawing::ColourIndex;

constexpr ColourIndex kWhite = 255;

std::set<ColourIndex> entriesOf(std::initializer_list<std::uint32_t> colours) {
  std::set<ColourIndex> entries;
  const drawing::Palette& table = drawing::palette();
  for (const std::uint32_t rgb : colours) {
    const drawing::Rgb wanted{static_cast<std::uint8_t>(rgb >> 16),
                              static_cast<std::uint8_t>(rgb >> 8),
                              static_cast<std::uint8_t>(rgb)};
    // Entry 0 is skipped: no colour listed here is black.
    const auto found = std::find(table.begin() + 1, table.end(), wanted);
    if (found == table.end()) throw std::logic_error("a listed colour is not in the table");
    entries.insert(static_cast<ColourIndex>(found - table.begin()));
  }
  return entries;
}

// The colour families of the mechanism's parts, as the side sections paint them, with the
// further shades that the perspective view's faces take.
const std::set<ColourIndex> kMagenta =
    entriesOf({0xFF00FF, 0xCC00CC, 0xB300B3, 0x990099, 0x800080, 0x660066, 0x4D004D});
const std::set<ColourIndex> kGreen = entriesOf(
    {0x00FF00, 0x00F300, 0x00CC00, 0x00B300, 0x009900, 0x008000, 0x006600, 0x004D00});
const std::set<ColourIndex> kCyan = entriesOf(
    {0x00FFFF, 0x003333, 0x004D4D, 0x006666, 0x008080, 0x009999, 0x00B3B3, 0x00CCCC, 0x00E6E6});
const std::set<ColourIndex> kRed =
    entriesOf({0xFF0000, 0xE60000, 0xCC0000, 0xB30000, 0x990000, 0x800000, 0x660000});
const std::set<ColourIndex> kBlue =
    entriesOf({0x0000FF, 0x0000F3, 0x00001A, 0x000033, 0x00004D, 0x000066, 0x000080, 0x000099,
               0x0000B3, 0x0000CC, 0x0000E6});
const std::set<ColourIndex> kYellow = entriesOf({0xFFFF00, 0xCCCC00, 0xB3B300, 0x333300});
const std::set<ColourIndex> kOchre =
    entriesOf({0xCC9900, 0x999900, 0xCC6600, 0x996600, 0x666600, 0x663300});
const std::set<ColourIndex> kGrey = entriesOf(
    {0xCCCCCC, 0xE6E6E6, 0xB3B3B3, 0x999999, 0x808080, 0x666666, 0x4D4D4D, 0x333333});
const std::set<ColourIndex> kMaroon = entriesOf({0x330000, 0x1A0000, 0x4D0000, 0x330033, 0x1A001A});

// Drawn once: under the sanitizers a drawing takes seconds.
const Canvas& stillView() {
  static const Canvas canvas = drawing::drawStillView();
  return canvas;
}

bool columnIsWhite(const Canvas& canvas, int x) {
  for (int y = 0; y < Canvas::kHeight; ++y) {
    if (canvas.at(x, y) != kWhite) return false;
  }
  return true;
}

bool rowIsWhite(const Canvas& canvas, int y) {
  const auto row = canvas.row(y);
  return std::all_of(row.begin(), row.end(), [](ColourIndex c) { return c == kWhite; });
}

TEST(StillView, DrawingSpansColumns31To999AndRunsOffTopAndBottom) {
  const Canvas& view = stillView();
  for (int x = 0; x < 31; ++x) {
    EXPECT_TRUE(columnIsWhite(view, x)) << "column " << x;
  }
  EXPECT_FALSE(columnIsWhite(view, 31));
  EXPECT_FALSE(columnIsWhite(view, Canvas::kWidth - 1));
  EXPECT_FALSE(rowIsWhite(view, 0));
  EXPECT_FALSE(rowIsWhite(view, Canvas::kHeight - 1));
}

TEST(StillView, UsesOnlyTheListedColours) {
  std::set<ColourIndex> allowed{kWhite};
  for (const auto* family : {&kMagenta, &kGreen, &kCyan, &kRed, &kBlue, &kYellow, &kOchre,
                             &kGrey, &kMaroon}) {
    allowed.insert(family->begin(), family->end());
  }
  std::set<ColourIndex> used;
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (const ColourIndex c : stillView().row(y)) used.insert(c);
  }
  for (const ColourIndex c : used) {
    EXPECT_TRUE(allowed.contains(c)) << "entry " << int{c};
  }
}

struct PartInPlace {
  const char* part;
  const std::set<ColourIndex>* family;
  int left, top, right, bottom;  // the region, right and bottom excluded
  int atLeast;                   // pixels of the family in it
  int shades;                    // distinct entries of the family in it
};

// Quarters of the picture: the crank end at the lower left, the cylinder's end at the upper
// right, the axis rising between them.
constexpr int kMidX = Canvas::kWidth / 2;
constexpr int kMidY = Canvas::kHeight / 2;
const std::array<PartInPlace, 9> kParts = {{
    {"magenta rim", &kMagenta, 0, kMidY, kMidX, Canvas::kHeight, 1000, 2},
    {"green disc", &kGreen, 0, kMidY, kMidX, Canvas::kHeight, 10000, 2},
    {"ochre crank", &kOchre, 0, 0, kMidX, Canvas::kHeight, 10000, 3},
    {"red rod", &kRed, 250, 100, 750, 400, 20000, 3},
    {"blue piston", &kBlue, 400, 0, 900, kMidY, 10000, 4},
    {"yellow section faces", &kYellow, kMidX, 0, Canvas::kWidth, Canvas::kHeight, 1000, 1},
    {"grey bore", &kGrey, 750, 0, Canvas::kWidth, kMidY, 10000, 4},
    {"cyan housing", &kCyan, kMidX, 0, Canvas::kWidth, Canvas::kHeight, 20000, 4},
    {"maroon ring groove", &kMaroon, kMidX, 0, Canvas::kWidth, Canvas::kHeight, 30, 1},
}};

TEST(StillView, EachPartShowsShadedWhereTheViewPutsIt) {
  const Canvas& view = stillView();
  for (const PartInPlace& row : kParts) {
    int count = 0;
    std::set<ColourIndex> shades;
    for (int y = row.top; y < row.bottom; ++y) {
      for (int x = row.left; x < row.right; ++x) {
        if (row.family->contains(view.at(x, y))) {
          ++count;
          shades.insert(view.at(x, y));
        }
      }
    }
    EXPECT_GE(count, row.atLeast) << row.part;
    EXPECT_GE(static_cast<int>(shades.size()), row.shades) << row.part;
  }
}

}  // namespace
