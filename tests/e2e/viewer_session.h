#pragma once

#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "fake_input.h"
#include "picture_catalogue.h"
#include "picture_watch.h"
#include "virtual_display.h"
#include "window_lookup.h"
#include "x_connection.h"

namespace e2e {

inline const std::string kCaption =
    "        Varnok  Drovemark                     Kestrum                     "
    "Use: ESC , . /  Mouse SpaceBar";

// What the tests wait for comes within a tick or a few of 500 ms; these deadlines leave room
// for a loaded machine and the sanitizers.
inline constexpr milliseconds kFewTicks(15000);
// A picture that stays this long, over three ticks of 500 ms, belongs to a halted crank.
inline constexpr milliseconds kSteady(1600);

// The viewer, with `environment` (NAME=value) added to this process's.
Command viewerCommand(std::vector<std::string> environment);

// A point on the screen.
struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// The viewer running on an Xvfb of its own, its window found on screen and given the
// keyboard focus, as a window manager would give it. The screen is larger than the window and
// the pointer waits in a corner off it: any move over the window would set the timer to 1 ms.
class ViewerSession {
 public:
  static constexpr int kScreenWidth = 1600;
  static constexpr int kScreenHeight = 1000;

  ViewerSession();  // throws when the viewer does not come up

  Display* display() const { return connection_.display(); }
  Window window() const { return window_; }
  const WindowGeometry& geometry() const { return geometry_; }  // as the window first showed
  ScreenPoint windowCentre() const;
  FakeInput& input() { return input_; }
  PictureWatch& watch() { return *watch_; }
  ChildProcess& viewer() { return *viewer_; }

  // Waits for the first tick's picture, which tells that activation has ended and that the
  // window takes keys and mouse input (before activation it drops them).
  bool waitForStartupRun();
  // Types `key` ("." or "/" and their keypad keys) and waits until the crank stands; the
  // picture it stands on.
  std::optional<int> haltCrank(KeySym key);

  // Saves what the window shows to a file and names it, for a failure message.
  std::string screenshotNote(const std::string& name);

 private:
  VirtualDisplay server_;
  XConnection connection_;
  PictureCatalogue catalogue_;
  FakeInput input_;
  std::unique_ptr<ChildProcess> viewer_;
  Window window_ = None;
  WindowGeometry geometry_;
  std::unique_ptr<PictureWatch> watch_;
};

}  // namespace e2e
