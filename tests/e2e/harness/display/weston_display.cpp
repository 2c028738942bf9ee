#include "weston_display.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "window_lookup.h"

namespace e2e {
namespace {

constexpr const char* kWestonPath = "/usr/bin/weston";
constexpr const char* kSocketName = "wayland-varnok";
constexpr int kRoom = 100;           // pixels of output beside a window, across and down
constexpr int kPanelHeight = 32;     // the desktop shell's panel along the output's top
constexpr int kScreenMargin = 100;   // pixels of the host's screen right of weston's window
constexpr milliseconds kStartTimeout(30000);

Command westonCommand(const std::string& hostName, const std::string& runtimeFolder, int width,
                      int height) {
  Command command;
  command.arguments = {kWestonPath,
                       "--backend=x11-backend.so",
                       "--use-pixman",
                       "--no-config",
                       "--idle-time=0",
                       std::string("--socket=") + kSocketName,
                       "--width=" + std::to_string(width),
                       "--height=" + std::to_string(height),
                       "--log=" + runtimeFolder + "/weston.log"};
  command.environment = {"DISPLAY=" + hostName, "XDG_RUNTIME_DIR=" + runtimeFolder,
                         "WAYLAND_DISPLAY", "WAYLAND_SOCKET"};
  command.discardOutput = true;
  return command;
}

bool isWestonWindow(Display* display, Window window) {
  return windowCaption(display, window).starts_with("Weston Compositor");
}

}  // namespace

WestonDisplay::WestonDisplay(int windowWidth, int windowHeight)
    : server_(windowWidth + kRoom + kScreenMargin, windowHeight + kPanelHeight + kRoom),
      host_(server_.name()),
      input_(host_.display()) {
  weston_ = std::make_unique<ChildProcess>(westonCommand(server_.name(), runtimeFolder_.path(),
                                                         windowWidth + kRoom,
                                                         windowHeight + kPanelHeight + kRoom));
  const std::string socket = runtimeFolder_.path() + "/" + kSocketName;
  const bool started = pollUntil(
      [&] {
        const std::optional<Window> window = findViewableWindow(
            host_.display(), [&](Window w) { return isWestonWindow(host_.display(), w); });
        if (window && !output_) {
          outputWindow_ = *window;
          output_ = std::make_unique<WindowGrabber>(host_.display(), outputWindow_);
        }
        return (output_ && std::filesystem::exists(socket) && desktopShows()) ||
               weston_->hasExited();
      },
      kStartTimeout);
  if (!started || weston_->hasExited()) {
    throw std::runtime_error("weston did not start; its log is in " + runtimeFolder_.path());
  }
  parkPointerOnPanel();
  focusOutput();
}

// The shell's own client draws the desktop once weston runs; before, the output stays black.
bool WestonDisplay::desktopShows() {
  const std::optional<RgbImage> output = output_->grab();
  return output && std::any_of(output->pixels.begin(), output->pixels.end(),
                               [](std::uint8_t channel) { return channel != 0; });
}

void WestonDisplay::parkPointerOnPanel() {
  const std::optional<WindowGeometry> output = windowGeometry(host_.display(), outputWindow_);
  if (!output) {
    throw std::runtime_error("weston's window went");
  }
  // Weston takes the pointer's place from the host's only as it enters weston's window, and
  // follows later moves by their distance alone: so the pointer goes out first, then in.
  input_.movePointerTo(output->x + output->width + kScreenMargin / 2, output->y);
  input_.movePointerTo(output->x + output->width / 2, output->y);
}

std::optional<GrabArea> WestonDisplay::waitForImage(const RgbImage& image, milliseconds timeout) {
  std::optional<ImageOffset> offset;
  pollUntil(
      [&] {
        const std::optional<RgbImage> output = output_->grab();
        offset = output ? findWithin(*output, image) : std::nullopt;
        return offset.has_value();
      },
      timeout);
  return offset ? std::optional(GrabArea{offset->x, offset->y, image.width, image.height})
                : std::nullopt;
}

std::string WestonDisplay::screenshotNote(const std::string& name) {
  const std::string path = "/tmp/varnok-e2e-" + name + ".ppm";
  if (const std::optional<RgbImage> output = output_->grab()) {
    writePpm(*output, path);
  }
  return "weston's output is in " + path;
}

std::vector<std::string> WestonDisplay::clientEnvironment() const {
  return {"DISPLAY", "WAYLAND_DISPLAY=" + std::string(kSocketName),
          "XDG_RUNTIME_DIR=" + runtimeFolder_.path()};
}

// Given before any client's window shows: weston hands its keyboard to the window its shell
// activated only where that comes after the host's focus.
void WestonDisplay::focusOutput() {
  XSetInputFocus(host_.display(), outputWindow_, RevertToPointerRoot, CurrentTime);
  XSync(host_.display(), False);
}

}  // namespace e2e
