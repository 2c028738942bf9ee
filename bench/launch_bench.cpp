// Launch time and peak memory of the viewer against feh showing the same still view, side by
// side on one Xvfb of the bench's own. Usage: launch_bench [runs]
//
// Launch time runs from starting the program to the first grab of its window that equals
// picture 0 pixel for pixel (a grab takes about 2 ms); peak memory is the process's VmHWM a
// second after that.
#include <X11/Xlib.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "picture_catalogue.h"
#include "polling.h"
#include "virtual_display.h"
#include "window_grab.h"
#include "window_lookup.h"
#include "x_connection.h"

namespace {

using e2e::Clock;
using std::chrono::milliseconds;

constexpr const char* kFehPath = "/usr/bin/feh";
constexpr int kDefaultRuns = 9;
constexpr milliseconds kLaunchTimeout(30000);
// Long enough for the viewer's activation and feh's loading to be over.
constexpr milliseconds kSettle(1000);

struct Contender {
  std::string name;
  std::vector<std::string> arguments;
};

struct Launch {
  double toWindow = 0;   // ms until its window is on screen
  double toPicture = 0;  // ms until that window shows picture 0
  long peakKilobytes = 0;
};

struct Results {
  std::vector<double> toWindow;
  std::vector<double> toPicture;
  std::vector<double> peakKilobytes;
};

// The VmHWM line of /proc/<pid>/status, in kB; 0 if the process has gone.
long peakResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string field;
  while (status >> field) {
    if (field == "VmHWM:") {
      long kilobytes = 0;
      status >> kilobytes;
      return kilobytes;
    }
  }
  return 0;
}

std::optional<Window> windowOf(Display* display, pid_t pid) {
  return e2e::findViewableWindow(display,
                                 [&](Window w) { return e2e::windowProcess(display, w) == pid; });
}

std::optional<Launch> measureLaunch(Display* display, const std::string& displayName,
                                    const Contender& contender, const e2e::RgbImage& stillView) {
  const e2e::Command command{contender.arguments, {"DISPLAY=" + displayName}, {}, true};
  const Clock::time_point start = Clock::now();
  e2e::ChildProcess child(command);
  std::optional<Window> window;
  if (!e2e::pollUntil([&] { return (window = windowOf(display, child.pid())).has_value(); },
                      kLaunchTimeout, milliseconds(1))) {
    return std::nullopt;
  }
  const std::chrono::duration<double, std::milli> toWindow = Clock::now() - start;
  e2e::WindowGrabber grabber(display, *window);
  if (!e2e::pollUntil([&] { return grabber.grab() == stillView; }, kLaunchTimeout,
                      milliseconds(1))) {
    return std::nullopt;
  }
  const std::chrono::duration<double, std::milli> toPicture = Clock::now() - start;
  std::this_thread::sleep_for(kSettle);
  return Launch{toWindow.count(), toPicture.count(), peakResidentKilobytes(child.pid())};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int runsFromArguments(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : kDefaultRuns;
  return std::max(runs, 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (access(kFehPath, X_OK) != 0) {
    std::fprintf(stderr, "launch_bench compares with feh: apt-get install feh\n");
    return EXIT_FAILURE;
  }
  const int runs = runsFromArguments(argc, argv);
  const std::string stillViewPath = e2e::picturePath(VARNOK_PICTURE_DIR, 0);
  const std::vector<Contender> contenders = {
      {"varnok", {VARNOK_VIEWER_PATH}},
      {"feh", {kFehPath, "--geometry", "1000x460", stillViewPath}},
  };
  try {
    const e2e::RgbImage stillView = e2e::loadBitmap(stillViewPath);
    const e2e::VirtualDisplay server(1600, 1000);
    const e2e::XConnection connection(server.name());
    std::vector<Results> results(contenders.size());
    std::printf("%-4s %-8s %12s %13s %12s\n", "run", "program", "window (ms)", "picture (ms)",
                "VmHWM (kB)");
    for (int run = 1; run <= runs; ++run) {
      // Alternating who goes first evens out what one start leaves warm for the other.
      for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
        const std::size_t which = (turn + static_cast<std::size_t>(run)) % contenders.size();
        const std::optional<Launch> launch =
            measureLaunch(connection.display(), server.name(), contenders[which], stillView);
        if (!launch) {
          std::fprintf(stderr, "%s never showed picture 0\n", contenders[which].name.c_str());
          return EXIT_FAILURE;
        }
        results[which].toWindow.push_back(launch->toWindow);
        results[which].toPicture.push_back(launch->toPicture);
        results[which].peakKilobytes.push_back(static_cast<double>(launch->peakKilobytes));
        std::printf("%-4d %-8s %12.1f %13.1f %12ld\n", run, contenders[which].name.c_str(),
                    launch->toWindow, launch->toPicture, launch->peakKilobytes);
      }
    }
    std::printf("\nmedians over %d runs\n", runs);
    for (std::size_t which = 0; which < contenders.size(); ++which) {
      std::printf("%-8s window %8.1f ms   picture %8.1f ms   VmHWM %9.0f kB\n",
                  contenders[which].name.c_str(), median(results[which].toWindow),
                  median(results[which].toPicture), median(results[which].peakKilobytes));
    }
    std::printf("varnok / feh: picture %.2f (target at most 1.3), VmHWM %.2f (target at most 2)\n",
                median(results[0].toPicture) / median(results[1].toPicture),
                median(results[0].peakKilobytes) / median(results[1].peakKilobytes));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "launch_bench: %s\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
