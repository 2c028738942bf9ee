// The viewer when its X server goes away: it ends with a line that names the display and exit
// status 1, never by a signal.
#include <string>

#include <gtest/gtest.h>

#include "socket_write_hold.h"
#include "viewer_session.h"

namespace e2e {
namespace {

// Waits until the viewer's window shows, through a connection that is closed again before the
// server goes, so that this process does not lose one.
bool waitForWindow(const VirtualDisplay& server, ChildProcess& viewer) {
  const XConnection connection(server.name());
  return pollUntil(
      [&] {
        return findViewableWindow(connection.display(), [&](Window w) {
                 return windowProcess(connection.display(), w) == viewer.pid();
               }).has_value() ||
             viewer.hasExited();
      },
      kFewTicks);
}

// When the server goes: while the viewer waits for events, or just as it writes to the server,
// where the write meets a closed connection (the moment that raises SIGPIPE).
enum class Moment { kWaiting, kWriting };

TEST(LostDisplay, EndsWithALineNamingTheDisplayAndExitCodeOneNeverBySignal) {
  for (const Moment moment : {Moment::kWaiting, Moment::kWriting}) {
    const char* when = moment == Moment::kWaiting ? "while waiting" : "while writing";
    VirtualDisplay server(ViewerSession::kScreenWidth, ViewerSession::kScreenHeight);
    ChildProcess viewer(viewerCommand({"DISPLAY=" + server.name()}),
                        ChildProcess::ErrorOutput::kKept);
    ASSERT_TRUE(waitForWindow(server, viewer) && !viewer.hasExited())
        << "no window " << when << ": " << viewer.errorOutput();
    if (moment == Moment::kWriting) {
      const SocketWriteHold hold(viewer.pid(), kFewTicks);
      server.kill();
    } else {
      server.kill();
    }
    EXPECT_EQ(viewer.waitForExit(kFewTicks), 1) << when;
    EXPECT_EQ(viewer.errorOutput(), "varnok: lost the connection to the X display \"" +
                                        server.name() + "\": the server closed it\n")
        << when;
  }
}

}  // namespace
}  // namespace e2e
