/*
 * Starts the viewer as a child process on an Xvfb of its own and finds its window. The members
 * come up in their declared order: server, connection, picture catalogue and fake input. The
 * constructor then parks the pointer before the viewer starts, polls for a viewable window owned
 * by the child's pid, records its geometry, gives it the focus and only then builds the
 * PictureWatch over it.
 */
#include "viewer_session.h"

#include <stdexcept>
#include <utility>

#include "polling.h"

namespace e2e {
namespace {

// Generous: the sanitized viewer starts slowly, and tests share the machine.
constexpr milliseconds kWindowTimeout(30000);

}  // namespace

Command viewerCommand(std::vector<std::string> environment) {
  Command command;
  command.arguments = {VARNOK_VIEWER_PATH};
  // The caller's entries come first, and the leak-sanitizer options are always appended after
  // them.
  command.environment = std::move(environment);
  // Under the sanitizers, libX11, SDL and Mesa keep allocations to the end on purpose.
  command.environment.push_back(std::string("LSAN_OPTIONS=suppressions=") +
                                VARNOK_LEAK_SUPPRESSIONS + ":print_suppressions=0");
  return command;
}

ViewerSession::ViewerSession()
    : server_(kScreenWidth, kScreenHeight),
      connection_(server_.name()),
      catalogue_(VARNOK_PICTURE_DIR),
      input_(connection_.display()) {
  // Parked before the viewer exists, so the viewer never sees the pointer cross its window.
  input_.movePointerTo(kScreenWidth - 1, kScreenHeight - 1);
  viewer_ = std::make_unique<ChildProcess>(viewerCommand({"DISPLAY=" + server_.name()}));
  Display* connection = connection_.display();
  const pid_t pid = viewer_->pid();
  const bool found = pollUntil(
      [&] {
        const std::optional<Window> window =
            findViewableWindow(connection, [&](Window w) { return windowProcess(connection, w) == pid; });
        window_ = window.value_or(None);
        // The poll also stops when the viewer exits. A viewer that crashes then fails the
        // constructor at once instead of after 30 s, because window_ stays None.
        return window.has_value() || viewer_->hasExited();
      },
      kWindowTimeout);
  if (!found || window_ == None) {
    throw std::runtime_error("the viewer showed no window");
  }
  // The geometry is read once, here; if the query fails it stays all zero.
  geometry_ = windowGeometry(connection, window_).value_or(WindowGeometry{});
  XSetInputFocus(connection, window_, RevertToPointerRoot, CurrentTime);
  // Flushes the focus request to the server before any test types into the window.
  XSync(connection, False);
  watch_ = std::make_unique<PictureWatch>(connection, window_, catalogue_);
}

ScreenPoint ViewerSession::windowCentre() const {
  return {geometry_.x + geometry_.width / 2, geometry_.y + geometry_.height / 2};
}

bool ViewerSession::waitForStartupRun() {
  constexpr int kFirstTickPicture = 8;  // position 7
  return watch_->waitForPicture(kFirstTickPicture, kFewTicks);
}

std::optional<int> ViewerSession::haltCrank(KeySym key) {
  input_.type(key);
  return watch_->waitUntilSteady(kSteady, kFewTicks);
}

std::string ViewerSession::screenshotNote(const std::string& name) {
  // The name picks the file, so a test reusing a name overwrites the earlier screenshot. If the
  // grab fails, no file is written, but the note still names the path.
  const std::string path = "/tmp/varnok-e2e-" + name + ".ppm";
  watch_->saveScreenshot(path);
  return "the window's contents are in " + path;
}

}  // namespace e2e
