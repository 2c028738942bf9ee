#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <vector>

#include "picture_catalogue.h"
#include "polling.h"
#include "window_grab.h"

namespace e2e {

// One picture as it came on screen.
struct Sighting {
  int picture = 0;
  Clock::time_point firstSeen;
};

// Watches a window by grabbing its contents over and over and recognising the pictures in
// them. Contents that match no picture (a window not yet painted) are passed over.
class PictureWatch {
 public:
  // Watches `area` of the window, or all of it.
  PictureWatch(Display* display, Window window, const PictureCatalogue& catalogue,
               std::optional<GrabArea> area = std::nullopt);

  // The picture on screen now, if the window shows one.
  std::optional<int> shown();

  // The pictures as they follow one another from now on, the one on screen now first, each
  // change counted once; stops at `count` pictures or when `timeout` has passed.
  std::vector<Sighting> sightings(std::size_t count, milliseconds timeout);

  // The next `count` pictures that follow `current`, each change counted once; whether
  // `current` is still on screen when the watch begins does not matter.
  std::vector<Sighting> changesFrom(int current, std::size_t count, milliseconds timeout);

  bool waitForPicture(int picture, milliseconds timeout);

  // The picture once it has stayed on screen for `steadyFor`, which tells a halted crank from a
  // running one; nothing if no picture stays that long before `timeout`.
  std::optional<int> waitUntilSteady(milliseconds steadyFor, milliseconds timeout);

  // Writes what the window shows now to `path`, for the failure message of a test.
  void saveScreenshot(const std::string& path);

 private:
  // The pictures that follow `previous` (nothing: whatever shows now comes first).
  std::vector<Sighting> changes(std::optional<int> previous, std::size_t count,
                                milliseconds timeout);

  WindowGrabber grabber_;
  const PictureCatalogue& catalogue_;
};

// The picture `frames` crank steps on from `picture` (1 to 20), turning round from 20 to 1.
int pictureSteppedBy(int picture, int frames);

// The picture numbers of `sightings`, in order.
std::vector<int> picturesOf(const std::vector<Sighting>& sightings);

}  // namespace e2e
