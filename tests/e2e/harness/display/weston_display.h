#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "fake_input.h"
#include "polling.h"
#include "rgb_image.h"
#include "temporary_folder.h"
#include "virtual_display.h"
#include "window_grab.h"
#include "x_connection.h"

namespace e2e {

// A Wayland desktop of its own with no X11 for its clients: weston and its desktop shell,
// drawing in software (pixman) into a window on an Xvfb of its own, where a test reads what it
// shows and gives it input. The output leaves room around a window of the size given, which
// the shell places at random; weston's pointer waits on the shell's panel, off every window,
// as a pointer over the viewer's would set its timer to 1 ms. Weston has the host's keyboard
// focus from the start and passes keys on to the window its shell activates.
class WestonDisplay {
 public:
  // Room for a window of `windowWidth` × `windowHeight` pixels; throws when weston does not
  // come up.
  WestonDisplay(int windowWidth, int windowHeight);

  // What a client needs in its environment to use this compositor and no X display.
  std::vector<std::string> clientEnvironment() const;

  Display* hostDisplay() const { return host_.display(); }  // the Xvfb weston shows on
  Window outputWindow() const { return outputWindow_; }      // weston's window there
  FakeInput& input() { return input_; }

  // Where on the output `image` shows, once it does.
  std::optional<GrabArea> waitForImage(const RgbImage& image, milliseconds timeout);

  // Saves what the output shows to a file and names it, for a failure message.
  std::string screenshotNote(const std::string& name);

  // Puts weston's pointer on the shell's panel, off every window.
  void parkPointerOnPanel();

 private:
  bool desktopShows();
  void focusOutput();

  VirtualDisplay server_;
  XConnection host_;
  FakeInput input_;
  TemporaryFolder runtimeFolder_;  // XDG_RUNTIME_DIR, where the compositor's socket lies
  std::unique_ptr<ChildProcess> weston_;
  Window outputWindow_ = None;
  std::unique_ptr<WindowGrabber> output_;
};

}  // namespace e2e
