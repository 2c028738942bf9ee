// The runtime's event loop in this process, on an X server of its own: what a quiet window
// does over a span of ticks, counted, and how a signal ends it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "sdl_runtime.h"
#include "virtual_display.h"
#include "x_connection.h"

namespace e2e {
namespace {

using std::chrono::milliseconds;

struct SpanDone {};

// A window that hands the picture area one picture per tick and does nothing else.
class TickingWindow : public viewer::FormEvents {
 public:
  TickingWindow(viewer::SdlRuntime& runtime, std::int32_t interval, bool running)
      : runtime_(runtime), interval_(interval), running_(running) {}

  void OnActivate() override {
    runtime_.setTimerInterval(interval_);
    runtime_.setPictureAreaPicture(runtime_.holderPicture(1));
  }
  void OnTimerTick() override {
    ++ticks_;
    // A running crank shows another picture on every tick, a standing one the same again.
    runtime_.setPictureAreaPicture(runtime_.holderPicture(running_ ? 1 + ticks_ % 20 : 1));
    afterTick();
  }
  void OnPictureKeyPress(std::int16_t /*KeyAscii*/) override {}
  void OnPictureClick() override {}
  void OnPictureDoubleClick() override {}
  void OnPictureMouseMove(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) override {}

 protected:
  virtual void afterTick() {}
  int ticks() const { return ticks_; }
  viewer::SdlRuntime& runtime() { return runtime_; }

 private:
  viewer::SdlRuntime& runtime_;
  std::int32_t interval_;
  bool running_;
  int ticks_ = 0;
};

// Counts what the loop does over `span` ticks, from a few ticks after activation on.
class SpanCountingWindow final : public TickingWindow {
 public:
  SpanCountingWindow(viewer::SdlRuntime& runtime, std::int32_t interval, bool running, int span)
      : TickingWindow(runtime, interval, running), span_(span) {}

  viewer::LoopActivity during;  // what the loop did over the span
  std::chrono::duration<double> lasted{};

 private:
  static constexpr int kSettlingTicks = 5;

  void afterTick() override {
    if (ticks() == kSettlingTicks) {
      start_ = runtime().activity();
      startTime_ = std::chrono::steady_clock::now();
    } else if (ticks() == kSettlingTicks + span_) {
      const viewer::LoopActivity& end = runtime().activity();
      during = {end.turns - start_.turns, end.pumps - start_.pumps, end.paints - start_.paints};
      lasted = std::chrono::steady_clock::now() - startTime_;
      throw SpanDone{};
    }
  }

  int span_;
  viewer::LoopActivity start_;
  std::chrono::steady_clock::time_point startTime_;
};

class RuntimeLoopTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(setenv("DISPLAY", server_.name().c_str(), 1), 0);
    ASSERT_EQ(setenv("SDL_VIDEODRIVER", "x11", 1), 0);
  }

 private:
  VirtualDisplay server_{1280, 800};
  // Held open, so that the server does not reset between the connections SDL makes.
  XConnection connection_{server_.name()};
};

// Xvfb tells no refresh rate, and the runtime then paints at most 60 times a second.
constexpr std::chrono::duration<double> kRefreshPeriod(1.0 / 60);

TEST_F(RuntimeLoopTest, AQuietWindowTurnsOncePerDeadlineAndPaintsAtMostOncePerRefresh) {
  struct Row {
    const char* name;
    std::int32_t interval;
    bool running;
    int span;  // ticks counted
  };
  const Row rows[] = {
      {"a crank running at 1 ms", 1, true, 300},
      {"a crank standing at 5 ms", 5, false, 60},
  };
  for (const Row& row : rows) {
    viewer::SdlRuntime runtime;
    SpanCountingWindow window(runtime, row.interval, row.running, row.span);
    EXPECT_THROW(runtime.run(window), SpanDone) << row.name;
    const viewer::LoopActivity& during = window.during;
    // No one types or moves the mouse, so the connection has next to nothing to read.
    EXPECT_LE(during.pumps, 3) << row.name;
    // Each turn is woken by a tick, a paint or events to take in; a busy loop turns without.
    EXPECT_LE(during.turns, row.span + during.paints + during.pumps + 5) << row.name;
    if (row.running) {
      EXPECT_LE(during.paints, window.lasted / kRefreshPeriod + 2) << row.name;
    } else {
      EXPECT_EQ(during.paints, 0) << row.name;
    }
  }
}

// Ends the loop only by the signal; SIGALRM ends a loop that missed it, which the death test
// then reports.
class SignalledWindow final : public TickingWindow {
 public:
  enum class When { kInAHandler, kWhileWaiting };

  SignalledWindow(viewer::SdlRuntime& runtime, int signal, When when)
      : TickingWindow(runtime, 0, false), signal_(signal), when_(when) {}

  void OnActivate() override {
    TickingWindow::OnActivate();  // with the ticks stopped
    if (when_ == When::kInAHandler) {
      // Taken in before the loop waits, with nothing else due.
      raise(signal_);
    } else {
      const pid_t self = getpid();
      const int signal = signal_;
      std::thread([self, signal] {
        std::this_thread::sleep_for(milliseconds(300));
        kill(self, signal);
      }).detach();
    }
  }

 private:
  int signal_;
  When when_;
};

TEST_F(RuntimeLoopTest, AnInterruptOrTerminationEndsTheProgramAsQuitDoesEvenWithTheTicksStopped) {
  struct Row {
    const char* name;
    int signal;
    SignalledWindow::When when;
  };
  const Row rows[] = {
      {"interrupt in a handler", SIGINT, SignalledWindow::When::kInAHandler},
      {"termination in a handler", SIGTERM, SignalledWindow::When::kInAHandler},
      {"interrupt while waiting", SIGINT, SignalledWindow::When::kWhileWaiting},
      {"termination while waiting", SIGTERM, SignalledWindow::When::kWhileWaiting},
  };
  for (const Row& row : rows) {
    EXPECT_EXIT(
        {
          alarm(10);
          viewer::SdlRuntime runtime;
          SignalledWindow window(runtime, row.signal, row.when);
          runtime.run(window);
        },
        testing::ExitedWithCode(0), "")
        << row.name;
  }
}

}  // namespace
}  // namespace e2e
