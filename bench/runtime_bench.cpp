// Runs the program's window in the real SDL event loop on an Xvfb of the bench's own, at the
// 1 ms interval (the one a move in speed mode sets anywhere over the window) and at the first
// interval of 500 ms, and prints for each the ticks per second, the CPU time the process used,
// and what the loop did: its turns, the times SDL took events in, and its paints.
//
//   build/release/bench/runtime_bench [seconds per interval]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "animation_window.h"
#include "sdl_runtime.h"
#include "virtual_display.h"
#include "x_connection.h"

namespace {

using Clock = std::chrono::steady_clock;

double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Figures {
  double seconds = 0;
  long ticks = 0;
  double cpuSeconds = 0;
  viewer::LoopActivity activity;  // over the measured span
};

struct MeasurementDone {};

// The runtime as the window sees it, counting the ticks by the pictures they hand over: every
// tick gives the picture area one picture. The count starts a settling time after activation
// and ends at the first tick past the measured span.
class TickCountingRuntime final : public viewer::FormRuntime {
 public:
  TickCountingRuntime(viewer::SdlRuntime& runtime, double seconds)
      : runtime_(runtime), span_(std::chrono::duration<double>(seconds)) {}

  void setPictureAreaVisible(bool visible) override {
    runtime_.setPictureAreaVisible(visible);
    // Activation ends by making the area visible; the ticks after it are the ones counted.
    if (visible && settled_ == Clock::time_point::max()) {
      settled_ = Clock::now() + std::chrono::milliseconds(500);
    }
  }
  void setPictureAreaPicture(viewer::PictureRef picture) override {
    runtime_.setPictureAreaPicture(picture);
    countTick();
  }
  viewer::PictureRef holderPicture(int holder) override { return runtime_.holderPicture(holder); }
  void setTimerInterval(std::int32_t milliseconds) override {
    runtime_.setTimerInterval(milliseconds);
  }
  void yieldToPendingEvents() override { runtime_.yieldToPendingEvents(); }
  [[noreturn]] void quit() override { runtime_.quit(); }

  const Figures& figures() const { return figures_; }

 private:
  void countTick() {
    const Clock::time_point now = Clock::now();
    if (now < settled_) return;
    if (figures_.ticks == 0) {
      start_ = now;
      cpuAtStart_ = processCpuSeconds();
      activityAtStart_ = runtime_.activity();
    }
    ++figures_.ticks;
    if (now - start_ >= span_) finish(now);
  }

  [[noreturn]] void finish(Clock::time_point now) {
    figures_.seconds = std::chrono::duration<double>(now - start_).count();
    figures_.cpuSeconds = processCpuSeconds() - cpuAtStart_;
    const viewer::LoopActivity& end = runtime_.activity();
    figures_.activity = {end.turns - activityAtStart_.turns, end.pumps - activityAtStart_.pumps,
                         end.paints - activityAtStart_.paints};
    --figures_.ticks;  // the first tick only starts the span
    throw MeasurementDone{};
  }

  viewer::SdlRuntime& runtime_;
  std::chrono::duration<double> span_;
  Clock::time_point settled_ = Clock::time_point::max();
  Clock::time_point start_;
  double cpuAtStart_ = 0.0;
  viewer::LoopActivity activityAtStart_;
  Figures figures_;
};

Figures measure(std::int32_t interval, double seconds) {
  viewer::SdlRuntime runtime;
  runtime.setTimerInterval(interval);
  TickCountingRuntime counting(runtime, seconds);
  viewer::AnimationWindow window(counting);
  try {
    runtime.run(window);
  } catch (const MeasurementDone&) {
  }
  return counting.figures();
}

void print(std::int32_t interval, const Figures& figures) {
  const double seconds = figures.seconds;
  std::printf("%6d ms %10.1f %10.2f %10.1f %10.1f %10.1f\n", interval,
              static_cast<double>(figures.ticks) / seconds, 100.0 * figures.cpuSeconds / seconds,
              static_cast<double>(figures.activity.turns) / seconds,
              static_cast<double>(figures.activity.pumps) / seconds,
              static_cast<double>(figures.activity.paints) / seconds);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  try {
    const e2e::VirtualDisplay server(1280, 800);
    // Held open, so that the server does not reset between the runtimes' connections.
    const e2e::XConnection connection(server.name());
    setenv("DISPLAY", server.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    std::printf("the window in the event loop, %.1f s at each interval, on Xvfb %s\n", seconds,
                server.name().c_str());
    std::printf("%9s %10s %10s %10s %10s %10s\n", "interval", "ticks/s", "CPU %", "turns/s",
                "pumps/s", "paints/s");
    for (const std::int32_t interval : {1, 500}) {
      print(interval, measure(interval, seconds));
      std::fflush(stdout);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "runtime_bench: %s\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
