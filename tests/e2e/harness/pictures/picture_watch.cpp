/*
 * Tells which catalogue picture a window shows by grabbing its contents and matching them exactly,
 * and builds waits on that with pollUntil, grabbing every kGrabPause until the condition holds or
 * the timeout passes. Grabs that fail or match no picture are passed over rather than counted as a
 * change, and each wait returns what it had seen by then.
 */
#include "picture_watch.h"

#include "window_grab.h"

namespace e2e {
namespace {

constexpr milliseconds kGrabPause(5);
constexpr int kCrankPictures = 20;

}  // namespace

PictureWatch::PictureWatch(Display* display, Window window, const PictureCatalogue& catalogue,
                           std::optional<GrabArea> area)
    : grabber_(display, window, area), catalogue_(catalogue) {}

std::optional<int> PictureWatch::shown() {
  const std::optional<RgbImage> grab = grabber_.grab();
  return grab ? catalogue_.identify(*grab) : std::nullopt;
}

std::vector<Sighting> PictureWatch::changes(std::optional<int> previous, std::size_t count,
                                            milliseconds timeout) {
  std::vector<Sighting> seen;
  pollUntil(
      [&] {
        const std::optional<int> picture = shown();
        // An unrecognised grab leaves previous as it was, so A, nothing, A records A only once.
        if (picture && picture != previous) {
          seen.push_back({*picture, Clock::now()});
          previous = picture;
        }
        return seen.size() >= count;
      },
      timeout, kGrabPause);
  return seen;
}

std::vector<Sighting> PictureWatch::sightings(std::size_t count, milliseconds timeout) {
  return changes(std::nullopt, count, timeout);
}

std::vector<Sighting> PictureWatch::changesFrom(int current, std::size_t count,
                                                milliseconds timeout) {
  return changes(current, count, timeout);
}

bool PictureWatch::waitForPicture(int picture, milliseconds timeout) {
  return pollUntil([&] { return shown() == picture; }, timeout, kGrabPause);
}

std::optional<int> PictureWatch::waitUntilSteady(milliseconds steadyFor,
                                                 milliseconds timeout) {
  std::optional<Sighting> current;
  const bool steady = pollUntil(
      [&] {
        const std::optional<int> picture = shown();
        const Clock::time_point now = Clock::now();
        if (!picture) {
          // Nothing recognised restarts the steady time.
          current.reset();
        } else if (!current || current->picture != *picture) {
          current = Sighting{*picture, now};
        }
        return current && now - current->firstSeen >= steadyFor;
      },
      timeout, kGrabPause);
  // steady holds only with current set.
  return steady ? std::optional<int>(current->picture) : std::nullopt;
}

void PictureWatch::saveScreenshot(const std::string& path) {
  if (const std::optional<RgbImage> grab = grabber_.grab()) {
    writePpm(*grab, path);
  }
}

int pictureSteppedBy(int picture, int frames) {
  const int position = picture - 1;  // pictures 1 to 20 show positions 0 to 19
  // Adding kCrankPictures keeps the sum non-negative, since % keeps the sign of a negative left
  // operand: picture 1 by -1 gives (0 - 1 + 20) % 20 + 1 = 20, and picture 20 by 1 gives (19 + 1 +
  // 20) % 20 + 1 = 1.
  return (position + frames % kCrankPictures + kCrankPictures) % kCrankPictures + 1;
}

std::vector<int> picturesOf(const std::vector<Sighting>& sightings) {
  std::vector<int> pictures;
  for (const Sighting& sighting : sightings) {
    pictures.push_back(sighting.picture);
  }
  return pictures;
}

}  // namespace e2e
