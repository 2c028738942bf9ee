// The program ended by an interrupt or a termination request, as Esc ends it.
#include <gtest/gtest.h>
#include <signal.h>

#include "viewer_session.h"

namespace e2e {
namespace {

TEST(Signals, AnInterruptOrTerminationEndsTheProgramWithExitCodeZero) {
  for (const int signal : {SIGINT, SIGTERM}) {
    ViewerSession session;
    ASSERT_TRUE(session.waitForStartupRun()) << session.screenshotNote("signal");
    ASSERT_EQ(kill(session.viewer().pid(), signal), 0);
    EXPECT_EQ(session.viewer().waitForExit(kFewTicks), 0) << strsignal(signal);
  }
}

}  // namespace
}  // namespace e2e
