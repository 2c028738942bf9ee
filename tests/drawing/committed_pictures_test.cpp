// Every committed picture, as the viewer's decoder and a strict reader of the run rules see it.
#include "committed_pictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "picture_set.h"

namespace {

using picture_tests::committedPicture;
using picture_tests::committedPictureFile;

// Parameterised by picture number; each test loads that picture's committed file.
class CommittedPicture : public testing::TestWithParam<int> {};

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

TEST_P(CommittedPicture, SdlDecodesItToTheDrawingWithOurColourTable) {
  const std::vector<std::uint8_t> file = committedPictureFile(GetParam());
  ASSERT_FALSE(file.empty());
  SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  ASSERT_NE(source, nullptr) << SDL_GetError();
  // The second argument makes SDL close the source, so only the surface needs freeing, which
  // SurfaceFree does.
  const std::unique_ptr<SDL_Surface, SurfaceFree> surface(SDL_LoadBMP_RW(source, 1));
  ASSERT_NE(surface, nullptr) << SDL_GetError();

  ASSERT_EQ(surface->w, 1000);
  ASSERT_EQ(surface->h, 460);
  // Eight bits per pixel means SDL kept the palette indices, which the row comparison below
  // depends on.
  ASSERT_EQ(surface->format->BitsPerPixel, 8);
  const SDL_Palette* colours = surface->format->palette;
  ASSERT_NE(colours, nullptr);
  ASSERT_EQ(colours->ncolors, 256);
  const drawing::Palette& ours = drawing::palette();
  for (int entry = 0; entry < 256; ++entry) {
    const SDL_Color got = colours->colors[entry];
    const drawing::Rgb want = ours[static_cast<std::size_t>(entry)];
    EXPECT_TRUE(got.r == want.red && got.g == want.green && got.b == want.blue)
        << "colour " << entry;
  }

  // Row 0 of the drawing must come out as the surface's top row.
  const drawing::Canvas drawn = drawing::drawPicture(GetParam());
  for (int y = 0; y < 460; ++y) {
    // Rows are stepped by pitch rather than width, since an SDL surface may pad each row.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    const auto want = drawn.row(y);
    ASSERT_TRUE(std::equal(want.begin(), want.end(), row)) << "row " << y;
  }
}

TEST_P(CommittedPicture, StrictReaderFindsNoBreakOfTheRunRules) {
  const picture_tests::StrictBitmap& bitmap = committedPicture(GetParam());
  EXPECT_TRUE(bitmap.faults.empty())
      << bitmap.faults.size() << " faults, the first: " << bitmap.faults.front();
  EXPECT_EQ(bitmap.colours, drawing::palette());
}

TEST_P(CommittedPicture, DrawingItAgainGivesTheSameBytes) {
  // Compares every byte, headers included; a failure names the file.
  EXPECT_TRUE(drawing::pictureFile(GetParam()) == committedPictureFile(GetParam()))
      << drawing::pictureFileName(GetParam())
      << " differs from a fresh drawing: rebuild target redraw_pictures";
}

// Runs each test for pictures 0 to kPictureCount - 1, named Picture0 onward.
INSTANTIATE_TEST_SUITE_P(AllPictures, CommittedPicture, testing::Range(0, drawing::kPictureCount),
                         picture_tests::pictureTestName);

}  // namespace
