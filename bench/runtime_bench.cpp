// Runs the real program's window in the real SDL event loop at a 1 ms timer interval for a few
// seconds, and prints the ticks per second and the CPU time the process used. It uses $DISPLAY,
// or starts its own Xvfb when none is set.
//
//   build/runtime/bench/runtime_bench [seconds]
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>

#include "animation_window.h"
#include "sdl_runtime.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct MeasurementDone {};

double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// An Xvfb of our own on a free display number, ended when the object goes.
class OwnXvfb {
 public:
  OwnXvfb() {
    int display = 90;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(display))) ++display;
    name_ = ":" + std::to_string(display);
    std::string program = "Xvfb";
    std::string screen = "1280x800x24";
    char screenFlag[] = "-screen";
    char screenNumber[] = "0";
    char noTcp[] = "-nolisten";
    char tcp[] = "tcp";
    char* argv[] = {program.data(), name_.data(), screenFlag, screenNumber, screen.data(),
                    noTcp,          tcp,          nullptr};
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv, environ) != 0) {
      throw std::runtime_error("cannot start Xvfb");
    }
    const auto socket = "/tmp/.X11-unix/X" + std::to_string(display);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    setenv("DISPLAY", name_.c_str(), 1);
  }
  ~OwnXvfb() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  OwnXvfb(const OwnXvfb&) = delete;
  OwnXvfb& operator=(const OwnXvfb&) = delete;

  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = 0;
  std::string name_;
};

// The runtime as the window sees it, counting the ticks by the pictures they hand over: every
// tick gives the picture area one picture. The count starts a short settling time after
// activation.
class TickCountingRuntime final : public viewer::FormRuntime {
 public:
  TickCountingRuntime(viewer::SdlRuntime& runtime, double seconds)
      : runtime_(runtime), measuredFor_(std::chrono::duration<double>(seconds)) {}

  void setPictureAreaVisible(bool visible) override {
    runtime_.setPictureAreaVisible(visible);
    // Activation ends by making the area visible; the ticks after it are the ones counted.
    if (visible && start_ == Clock::time_point::max()) {
      start_ = Clock::now() + std::chrono::milliseconds(500);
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

 private:
  void countTick() {
    const Clock::time_point now = Clock::now();
    if (now < start_) return;
    if (ticks_ == 0) {
      measureStart_ = now;
      cpuAtStart_ = processCpuSeconds();
    }
    ++ticks_;
    if (now - measureStart_ >= measuredFor_) report(now);
  }

  [[noreturn]] void report(Clock::time_point now) {
    const double wall = std::chrono::duration<double>(now - measureStart_).count();
    const double cpu = processCpuSeconds() - cpuAtStart_;
    std::printf("interval 1 ms, %.1f s measured\n", wall);
    std::printf("ticks per second: %.1f\n", static_cast<double>(ticks_ - 1) / wall);
    std::printf("CPU of the viewer process: %.1f %% of one core\n", 100.0 * cpu / wall);
    throw MeasurementDone{};
  }

  viewer::SdlRuntime& runtime_;
  std::chrono::duration<double> measuredFor_;
  Clock::time_point start_ = Clock::time_point::max();
  Clock::time_point measureStart_;
  double cpuAtStart_ = 0.0;
  long ticks_ = 0;
};

// The program's own window at 1 ms, the interval a move in speed mode sets anywhere over it.
void measure(double seconds) {
  viewer::SdlRuntime runtime;
  runtime.setTimerInterval(1);
  TickCountingRuntime counting(runtime, seconds);
  viewer::AnimationWindow window(counting);
  runtime.run(window);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  try {
    std::unique_ptr<OwnXvfb> xvfb;
    if (std::getenv("DISPLAY") == nullptr) {
      xvfb = std::make_unique<OwnXvfb>();
      std::printf("display: own Xvfb %s\n", xvfb->name().c_str());
    } else {
      std::printf("display: %s\n", std::getenv("DISPLAY"));
    }
    try {
      measure(seconds);
    } catch (const MeasurementDone&) {
      return EXIT_SUCCESS;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "runtime_bench: %s\n", error.what());
  }
  return EXIT_FAILURE;
}
