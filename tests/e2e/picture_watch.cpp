/*
 * Watches a window by grabbing its contents and asking the catalogue which picture they match, one
 * grab every 5 ms. shown() is the single grab-and-identify step. sightings, waitForPicture and
 * waitUntilSteady each call it repeatedly through pollUntil under a timeout, and they differ only
 * in the condition that stops them. The free helpers turn sightings into plain picture lists and
 * step a picture number around the crank's cycle of 20.
 */
#include "picture_watch.h"

#include "window_grab.h"

namespace e2e {
namespace {

constexpr milliseconds kGrabPause(5);
constexpr int kCrankPictures = 20;

}  // namespace

PictureWatch::PictureWatch(Display* display, Window window, const PictureCatalogue& catalogue)
    : display_(display), window_(window), catalogue_(catalogue) {}

std::optional<int> PictureWatch::shown() const {
  const std::optional<RgbImage> grab = grabWindow(display_, window_);
  // A failed grab and a grab the catalogue cannot match both come back as nothing.
  return grab ? catalogue_.identify(*grab) : std::nullopt;
}

std::vector<Sighting> PictureWatch::sightings(std::size_t count, milliseconds timeout) const {
  std::vector<Sighting> seen;
  pollUntil(
      [&] {
        const std::optional<int> picture = shown();
        // A picture is recorded only when it differs from the last one recorded, so a picture held
        // over many grabs counts once. Grabs that match nothing are skipped and do not break a
        // run.
        if (picture && (seen.empty() || seen.back().picture != *picture)) {
          seen.push_back({*picture, Clock::now()});
        }
        return seen.size() >= count;
      },
      timeout, kGrabPause);
  // On timeout this still returns what was seen so far, so callers compare lengths or contents
  // themselves.
  return seen;
}

bool PictureWatch::waitForPicture(int picture, milliseconds timeout) const {
  return pollUntil([&] { return shown() == picture; }, timeout, kGrabPause);
}

std::optional<int> PictureWatch::waitUntilSteady(milliseconds steadyFor,
                                                 milliseconds timeout) const {
  std::optional<Sighting> current;
  const bool steady = pollUntil(
      [&] {
        const std::optional<int> picture = shown();
        const Clock::time_point now = Clock::now();
        // A grab that matches nothing restarts the steadiness clock, as a change of picture does.
        if (!picture) {
          current.reset();
        } else if (!current || current->picture != *picture) {
          current = Sighting{*picture, now};
        }
        return current && now - current->firstSeen >= steadyFor;
      },
      timeout, kGrabPause);
  // current is set whenever pollUntil succeeds, because the condition is true only when current
  // holds a value.
  return steady ? std::optional<int>(current->picture) : std::nullopt;
}

void PictureWatch::saveScreenshot(const std::string& path) const {
  if (const std::optional<RgbImage> grab = grabWindow(display_, window_)) {
    writePpm(*grab, path);
  }
}

int pictureSteppedBy(int picture, int frames) {
  const int position = picture - 1;  // pictures 1 to 20 show positions 0 to 19
  // Example: picture 20 stepped by 1 is position 19, and (19 + 1 + 20) % 20 = 0 gives 1. Picture 1
  // stepped by -1 is (0 - 1 + 20) % 20 = 19, which gives 20. The remainder keeps the sign of
  // frames, so adding 20 keeps the sum non-negative for pictures 1 to 20.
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
