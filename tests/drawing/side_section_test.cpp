// The 20 side sections measured from their committed pixels.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "committed_pictures.h"
#include "picture_set.h"

namespace {

using drawing::ColourIndex;
using picture_tests::committedPicture;
using picture_tests::StrictBitmap;

// Expected positions for one picture: the crank pin's centroid in pixels and the piston's
// rightmost column.
struct CrankAndPiston {
  double pinX;
  double pinY;
  int crownFaceColumn;
};
// Crank pin centre and the piston's last column, pictures 1 to 20.
constexpr std::array<CrankAndPiston, 20> kExpected = {{
    {121.1, 229.5, 737}, {126.6, 264.2, 741}, {142.5, 295.5, 753}, {167.4, 320.4, 774},
    {198.7, 336.3, 801}, {233.4, 341.8, 835}, {268.1, 336.3, 871}, {299.4, 320.4, 906},
    {324.3, 295.5, 935}, {340.2, 264.2, 955}, {345.7, 229.5, 961}, {340.2, 194.8, 955},
    {324.3, 163.5, 935}, {299.4, 138.6, 906}, {268.1, 122.7, 871}, {233.4, 117.2, 835},
    {198.7, 122.7, 801}, {167.4, 138.6, 774}, {142.5, 163.5, 753}, {126.6, 194.8, 741},
}};

// Groups palette entries by the part they paint; any entry not listed is Other.
enum class Family { White, Magenta, Green, Cyan, Red, Blue, Yellow, Ochre, Grey, Maroon, Other };

Family familyOf(ColourIndex entry) {
  // Built once, on the first call. The lists decide which entries belong to each family, so a
  // shade that is not listed counts as Other in the stray test.
  static const std::array<Family, 256> families = [] {
    std::array<Family, 256> f;
    f.fill(Family::Other);
    f[255] = Family::White;
    f[225] = Family::Magenta;
    f[70] = Family::Green;
    for (int e : {75, 47, 25, 54, 26, 61, 27, 68, 28}) f[std::size_t(e)] = Family::Cyan;
    f[220] = Family::Red;
    for (int e : {45, 18, 13, 41, 14, 42, 15, 43, 16, 44, 17}) f[std::size_t(e)] = Family::Blue;
    f[250] = Family::Yellow;
    for (int e : {202, 166, 196, 160, 124, 118}) f[std::size_t(e)] = Family::Ochre;
    for (int e : {212, 38, 37, 169, 36, 126, 35, 83}) f[std::size_t(e)] = Family::Grey;
    for (int e : {76, 1, 2, 77, 29}) f[std::size_t(e)] = Family::Maroon;
    return f;
  }();
  return families[entry];
}

Family familyAt(const StrictBitmap& picture, int x, int y) { return familyOf(picture.at(x, y)); }

// The crank pin is the ochre that the rod's eye closes round: from each of its pixels the first
// pixel that is not ochre, in all four directions, is red.
bool enclosedByTheEye(const StrictBitmap& picture, int x, int y) {
  // Right, left, down and up, one pixel at a time.
  constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& step : kSteps) {
    int px = x;
    int py = y;
    // Steps past ochre pixels; reaching the picture's edge first means the pixel is not enclosed.
    do {
      px += step[0];
      py += step[1];
      if (px < 0 || px >= picture.width || py < 0 || py >= picture.height) return false;
    } while (familyAt(picture, px, py) == Family::Ochre);
    if (familyAt(picture, px, py) != Family::Red) return false;
  }
  return true;
}

// Parameters are picture numbers starting at 1, so expected() reads kExpected at GetParam() - 1,
// and picture 1 uses the first entry.
class SideSection : public testing::TestWithParam<int> {
 protected:
  const StrictBitmap& picture() const { return committedPicture(GetParam()); }
  const CrankAndPiston& expected() const { return kExpected[std::size_t(GetParam() - 1)]; }
  // A fatal assertion in SetUp skips the test body, so a picture with faults is never measured.
  void SetUp() override { ASSERT_TRUE(picture().faults.empty()) << picture().faults.front(); }
};

// Averages the coordinates of every ochre pixel that is enclosed by red, which gives the pin's
// centroid. Each coordinate must be within one pixel of kExpected.
TEST_P(SideSection, CrankPinCentreLiesWithinAPixelOfItsPlace) {
  double sumX = 0;
  double sumY = 0;
  int count = 0;
  for (int y = 0; y < picture().height; ++y) {
    for (int x = 0; x < picture().width; ++x) {
      if (familyAt(picture(), x, y) == Family::Ochre && enclosedByTheEye(picture(), x, y)) {
        sumX += x;
        sumY += y;
        ++count;
      }
    }
  }
  // A full disc of radius 46.7 holds about π × 46.7² ≈ 6851 pixels. Fewer than 6000 means part of
  // the pin is hidden or missing.
  ASSERT_GT(count, 6000) << "the crank pin, a disc of radius 46.7, is not all there";
  EXPECT_NEAR(sumX / count, expected().pinX, 1.0);
  EXPECT_NEAR(sumY / count, expected().pinY, 1.0);
}

// Returns the rightmost column that holds any blue or yellow pixel anywhere in the picture, or -1
// if there is none.
int crownFaceColumn(const StrictBitmap& picture) {
  int last = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Family family = familyAt(picture, x, y);
      if (family == Family::Blue || family == Family::Yellow) last = std::max(last, x);
    }
  }
  return last;
}

TEST_P(SideSection, CrownFaceStandsWithinAColumnOfItsPlace) {
  // Allows the column to differ from kExpected by at most one.
  EXPECT_NEAR(crownFaceColumn(picture()), expected().crownFaceColumn, 1);
}

TEST_P(SideSection, EverythingOutsideTheDrawingIsWhite) {
  int outside = 0;
  for (int y = 0; y < picture().height; ++y) {
    for (int x = 0; x < picture().width; ++x) {
      // Inclusive bounds: columns 10 to 990 and rows 6 to 453 may hold any colour.
      const bool inDrawing = x >= 10 && x <= 990 && y >= 6 && y <= 453;
      if (!inDrawing && picture().at(x, y) != 255) {
        ADD_FAILURE_AT(__FILE__, __LINE__)
            << "pixel (" << x << ", " << y << ") is entry " << int(picture().at(x, y));
        // Stops after five reported pixels, so a bad picture does not flood the output.
        if (++outside == 5) return;
      }
    }
  }
}

TEST_P(SideSection, FixedPartsKeepTheirColourFamily) {
  struct Sample {
    const char* part;
    int x;
    int y;
    Family family;
  };
  // Points on parts that stay fixed while the crank turns, so each must show the same family in
  // every picture.
  constexpr Sample kSamples[] = {
      {"rim ring, left", 20, 229, Family::Magenta},
      {"rim ring, top", 233, 12, Family::Magenta},
      {"rim ring, bottom", 233, 447, Family::Magenta},
      {"disc beyond the crank's reach, left", 30, 229, Family::Green},
      {"disc beyond the crank's reach, top", 233, 25, Family::Green},
      {"disc beyond the crank's reach, upper left", 110, 70, Family::Green},
      {"housing neck, top", 450, 75, Family::Cyan},
      {"crankcase block over the liner", 600, 95, Family::Cyan},
      {"housing neck, bottom", 450, 385, Family::Cyan},
      {"barrel wall, bottom", 900, 355, Family::Cyan},
      {"end ring", 975, 120, Family::Cyan},
      {"first fin, top", 794, 70, Family::Cyan},
      {"third fin, top", 816, 70, Family::Cyan},
      {"last fin, top", 984, 80, Family::Cyan},
      {"first fin, bottom", 794, 390, Family::Cyan},
      {"gap after the first fin, top", 799, 70, Family::White},
      {"gap after the second fin, top", 810, 80, Family::White},
      {"gap before the last fin, top", 978, 80, Family::White},
      {"gap after the second fin, bottom", 810, 390, Family::White},
      {"liner upper face", 550, 114, Family::Grey},
      {"liner lower face", 900, 345, Family::Grey},
      {"liner end face", 963, 200, Family::Grey},
      {"port panel, upper left", 600, 130, Family::Grey},
      {"port panel, between its windows", 708, 200, Family::Grey},
      {"port panel, lower edge", 650, 242, Family::Grey},
      {"port panel, lower right", 800, 240, Family::Grey},
  };
  for (const Sample& sample : kSamples) {
    EXPECT_EQ(familyAt(picture(), sample.x, sample.y), sample.family)
        << sample.part << " at (" << sample.x << ", " << sample.y << ")";
  }
}

// The housing's cyan shows through an opening when the crown face has withdrawn left of the
// pixel, and the piston or the rod in front of it covers the opening otherwise.
TEST_P(SideSection, PortsOpenAsThePistonWithdrawsPastThem) {
  struct Opening {
    const char* name;
    int x;
    int y;
    // The lower port's middle rows can show through the opening in the piston's far wall.
    bool hiddenWhenCovered;
  };
  constexpr Opening kOpenings[] = {
      {"lower port, right edge", 807, 288, false},
      {"lower port, top right", 795, 256, true},
      {"duct mouth, top right", 789, 120, true},
      {"right window, right edge", 772, 191, true},
  };
  for (const Opening& opening : kOpenings) {
    const Family seen = familyAt(picture(), opening.x, opening.y);
    const std::string where = std::string(opening.name) + " at (" + std::to_string(opening.x) +
                              ", " + std::to_string(opening.y) + ")";
    // When the crown face lies left of the pixel, the opening must show cyan. With picture 1's
    // column of 737, all four openings lie to its right and must be clear. Otherwise, only
    // openings marked hiddenWhenCovered are checked, so the lower port's right edge is never
    // checked when covered.
    if (expected().crownFaceColumn < opening.x) {
      EXPECT_EQ(seen, Family::Cyan) << where << " is not uncovered";
    } else if (opening.hiddenWhenCovered) {
      EXPECT_NE(seen, Family::Cyan) << where << " is not covered";
    }
  }
}

// A stray entry may stand as a single pixel at the edge of a part, never in a patch.
TEST_P(SideSection, ColoursComeFromTheSideSectionTable) {
  // Counts Other pixels across the whole picture; at most 50 are allowed.
  int strays = 0;
  for (int y = 0; y < picture().height; ++y) {
    for (int x = 0; x < picture().width; ++x) {
      if (familyAt(picture(), x, y) != Family::Other) continue;
      ++strays;
      // Only the right and lower neighbours are checked, which covers each horizontal and vertical
      // pair once. Neighbours past the edge are skipped.
      for (const auto& [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
        if (nx < picture().width && ny < picture().height) {
          EXPECT_NE(familyAt(picture(), nx, ny), Family::Other)
              << "entries " << int(picture().at(x, y)) << " and " << int(picture().at(nx, ny))
              << " side by side at (" << x << ", " << y << ")";
        }
      }
    }
  }
  EXPECT_LE(strays, 50);
}

// Leaves out picture 0, the still view, and runs pictures 1 to kPictureCount - 1.
INSTANTIATE_TEST_SUITE_P(Pictures1To20, SideSection, testing::Range(1, drawing::kPictureCount),
                         picture_tests::pictureTestName);

TEST(SideSections, PicturesMirroredAboutTheAxisShareTheCrownColumn) {
  // Pairs k with 22 - k, from 2 with 20 up to 10 with 12. kExpected gives both pictures of each
  // pair the same column, for example 741 for pictures 2 and 20.
  for (int k = 2; k <= 10; ++k) {
    EXPECT_EQ(crownFaceColumn(committedPicture(k)), crownFaceColumn(committedPicture(22 - k)))
        << "pictures " << k << " and " << 22 - k;
  }
}

}  // namespace
