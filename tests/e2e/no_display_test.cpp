// The viewer where no display can show its window: one line that names what is missing, and
// exit status 1, rather than running on with nothing on screen.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "temporary_folder.h"
#include "viewer_session.h"

namespace e2e {
namespace {

// A display number that no X server on this machine has taken.
std::string unusedX11Display() {
  for (int number = 900;; ++number) {
    const std::string id = std::to_string(number);
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + id) &&
        !std::filesystem::exists("/tmp/.X" + id + "-lock")) {
      return ":" + id;
    }
  }
}

// What the environment sets, of DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR and SDL_VIDEODRIVER
// (the others are unset), and the line the viewer ends with.
struct NoDisplayRow {
  std::vector<std::string> environment;
  std::string message;
};

TEST(NoDisplay, SaysWhichDisplayIsMissingOnOneLineAndExitsWithOne) {
  const TemporaryFolder runtimeFolder;  // holds no Wayland socket
  const std::string runtime = "XDG_RUNTIME_DIR=" + runtimeFolder.path();
  const std::string x11 = unusedX11Display();
  const std::vector<NoDisplayRow> rows = {
      {{},
       "no display to show the window on: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) "
       "is set"},
      {{"DISPLAY=", "WAYLAND_DISPLAY="},
       "no display to show the window on: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) "
       "is set"},
      {{"DISPLAY=" + x11}, "cannot open the X11 display \"" + x11 + "\""},
      {{"WAYLAND_DISPLAY=absent", runtime}, "cannot open the Wayland display \"absent\""},
      {{"WAYLAND_DISPLAY=absent"},
       "cannot open the Wayland display \"absent\" (XDG_RUNTIME_DIR is not set)"},
      {{"DISPLAY=" + x11, "WAYLAND_DISPLAY=absent", runtime},
       "cannot open the X11 display \"" + x11 + "\" or the Wayland display \"absent\""},
      {{"SDL_VIDEODRIVER=absent"},
       "cannot start the video driver that SDL_VIDEODRIVER names: absent not available"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::vector<std::string> environment = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR",
                                            "SDL_VIDEODRIVER"};
    environment.insert(environment.end(), rows[i].environment.begin(), rows[i].environment.end());
    ChildProcess viewer(viewerCommand(environment), ChildProcess::ErrorOutput::kKept);
    EXPECT_EQ(viewer.waitForExit(kFewTicks), 1) << "row " << i;
    EXPECT_EQ(viewer.errorOutput(), "varnok: " + rows[i].message + "\n") << "row " << i;
  }
}

}  // namespace
}  // namespace e2e
