// Launch time and peak memory of the viewer against feh showing the same picture, in one run
// of interleaved rounds on an Xvfb of the bench's own; then the event loop's figures at the
// 1 ms and 500 ms intervals, from runtime_bench.
//
//   build/release/bench/launch_bench [rounds]
//
// Launch time runs from starting the program to the first moment its window shows picture 0
// pixel for pixel, looked at about every millisecond; peak memory is the process's VmHWM a
// second after that. Each round starts both programs, the one that goes first alternating.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "picture_catalogue.h"
#include "polling.h"
#include "virtual_display.h"
#include "window_lookup.h"
#include "x_connection.h"

namespace {

using e2e::Clock;
using std::chrono::milliseconds;

constexpr const char* kFehPath = "/usr/bin/feh";
constexpr int kDefaultRounds = 21;
constexpr milliseconds kLaunchTimeout(30000);
// Long enough for the viewer's activation and feh's loading to be over.
constexpr milliseconds kSettle(1000);

// Whether a window shows a picture pixel for pixel, read through one shared-memory image that
// every look reuses and compared in the screen's own pixel format, so that a look costs little
// more than the server's copy.
class PictureOnScreen {
 public:
  PictureOnScreen(Display* display, const e2e::RgbImage& picture)
      : display_(display), width_(picture.width), height_(picture.height) {
    if (XShmQueryExtension(display) == 0) {
      throw std::runtime_error("the X server has no MIT-SHM extension");
    }
    Visual* visual = DefaultVisual(display, DefaultScreen(display));
    image_ = XShmCreateImage(display, visual,
                             static_cast<unsigned int>(DefaultDepth(display, DefaultScreen(display))),
                             ZPixmap, nullptr, &segment_, static_cast<unsigned int>(width_),
                             static_cast<unsigned int>(height_));
    if (image_ == nullptr || image_->bits_per_pixel != 32 ||
        image_->byte_order != (std::endian::native == std::endian::little ? LSBFirst : MSBFirst)) {
      throw std::runtime_error("the screen has no 32-bit pixels in this machine's byte order");
    }
    const auto bytes =
        static_cast<std::size_t>(image_->bytes_per_line) * static_cast<std::size_t>(height_);
    segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment_.shmid < 0) throw std::runtime_error("no shared memory for the window's image");
    segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
    segment_.readOnly = False;
    XShmAttach(display, &segment_);
    XSync(display, False);
    shmctl(segment_.shmid, IPC_RMID, nullptr);  // gone with this process however it ends
    expected_ = inScreenFormat(picture, *visual);
    usedBits_ = visual->red_mask | visual->green_mask | visual->blue_mask;
  }
  ~PictureOnScreen() {
    XShmDetach(display_, &segment_);
    XSync(display_, False);
    shmdt(segment_.shmaddr);
    image_->data = nullptr;
    XDestroyImage(image_);
  }
  PictureOnScreen(const PictureOnScreen&) = delete;
  PictureOnScreen& operator=(const PictureOnScreen&) = delete;

  bool shownBy(Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, window, &attributes) == 0 ||
        attributes.map_state != IsViewable || attributes.width != width_ ||
        attributes.height != height_ || attributes.depth != image_->depth) {
      return false;
    }
    if (XShmGetImage(display_, window, image_, 0, 0, AllPlanes) == 0) return false;
    for (int y = 0; y < height_; ++y) {
      const char* row = image_->data + static_cast<std::ptrdiff_t>(y) * image_->bytes_per_line;
      const std::uint32_t* expected = expected_.data() + static_cast<std::ptrdiff_t>(y) * width_;
      for (int x = 0; x < width_; ++x) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
        if ((pixel & usedBits_) != expected[x]) return false;
      }
    }
    return true;
  }

 private:
  static std::vector<std::uint32_t> inScreenFormat(const e2e::RgbImage& picture,
                                                   const Visual& visual) {
    const auto channel = [](std::uint8_t value, unsigned long mask) {
      const int shift = std::countr_zero(mask);
      const unsigned long maximum = mask >> shift;
      return static_cast<std::uint32_t>((value * maximum / 255) << shift);
    };
    std::vector<std::uint32_t> words;
    words.reserve(picture.pixels.size() / 3);
    for (std::size_t at = 0; at < picture.pixels.size(); at += 3) {
      words.push_back(channel(picture.pixels[at], visual.red_mask) |
                      channel(picture.pixels[at + 1], visual.green_mask) |
                      channel(picture.pixels[at + 2], visual.blue_mask));
    }
    return words;
  }

  Display* display_;
  int width_;
  int height_;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
  std::vector<std::uint32_t> expected_;
  unsigned long usedBits_ = 0;
};

struct Contender {
  std::string name;
  std::vector<std::string> arguments;
};

struct Launch {
  double toWindow = 0;   // ms until its window is on screen
  double toPicture = 0;  // ms until that window shows picture 0
  double peakKilobytes = 0;
};

// The VmHWM line of /proc/<pid>/status, in kB; 0 if the process has gone.
double peakResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string field;
  while (status >> field) {
    if (field == "VmHWM:") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes;
    }
  }
  return 0;
}

std::optional<Launch> measureLaunch(Display* display, const std::string& displayName,
                                    const Contender& contender, PictureOnScreen& stillView) {
  const e2e::Command command{contender.arguments, {"DISPLAY=" + displayName}, {}, true};
  const Clock::time_point start = Clock::now();
  e2e::ChildProcess child(command);
  std::optional<Window> window;
  const auto ownWindow = [&](Window w) { return e2e::windowProcess(display, w) == child.pid(); };
  if (!e2e::pollUntil([&] { return (window = e2e::findViewableWindow(display, ownWindow)).has_value(); },
                      kLaunchTimeout, milliseconds(1))) {
    return std::nullopt;
  }
  const std::chrono::duration<double, std::milli> toWindow = Clock::now() - start;
  if (!e2e::pollUntil([&] { return stillView.shownBy(*window); }, kLaunchTimeout,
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

struct Series {
  std::vector<double> toWindow;
  std::vector<double> toPicture;
  std::vector<double> peakKilobytes;
};

// Each round's figure of the viewer divided by feh's.
std::vector<double> ratios(const std::vector<double>& viewer, const std::vector<double>& feh) {
  std::vector<double> result;
  for (std::size_t round = 0; round < viewer.size(); ++round) {
    result.push_back(viewer[round] / feh[round]);
  }
  return result;
}

int roundsFromArguments(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : kDefaultRounds;
  return std::max(rounds, 1);
}

// The viewer's event loop at 1 ms and 500 ms, printed by runtime_bench as it measures.
bool printLoopFigures() {
  std::fflush(stdout);
  e2e::ChildProcess bench({{VARNOK_RUNTIME_BENCH_PATH}, {}, {}, false});
  return bench.waitForExit(std::chrono::minutes(2)) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (access(kFehPath, X_OK) != 0) {
    std::fprintf(stderr,
                 "launch_bench compares with feh, which is not installed: apt-get install feh, or "
                 "run bash scripts/bench.sh\n");
    return EXIT_FAILURE;
  }
  const int rounds = roundsFromArguments(argc, argv);
  const std::string stillViewPath = e2e::picturePath(VARNOK_PICTURE_DIR, 0);
  const std::vector<Contender> contenders = {
      {"varnok", {VARNOK_VIEWER_PATH}},
      {"feh", {kFehPath, "--geometry", "1000x460", stillViewPath}},
  };
  try {
    const e2e::VirtualDisplay server(1600, 1000);
    // Held open for the whole run, so that the server never resets between programs.
    const e2e::XConnection connection(server.name());
    PictureOnScreen stillView(connection.display(), e2e::loadBitmap(stillViewPath));
    std::vector<Series> series(contenders.size());
    std::printf("launch to picture 0 and peak memory, %d rounds on Xvfb %s\n", rounds,
                server.name().c_str());
    std::printf("%-6s %-8s %12s %13s %12s\n", "round", "program", "window (ms)", "picture (ms)",
                "VmHWM (kB)");
    for (int round = 1; round <= rounds; ++round) {
      for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
        const std::size_t which = (turn + static_cast<std::size_t>(round)) % contenders.size();
        const std::optional<Launch> launch =
            measureLaunch(connection.display(), server.name(), contenders[which], stillView);
        if (!launch) {
          std::fprintf(stderr, "%s never showed picture 0\n", contenders[which].name.c_str());
          return EXIT_FAILURE;
        }
        series[which].toWindow.push_back(launch->toWindow);
        series[which].toPicture.push_back(launch->toPicture);
        series[which].peakKilobytes.push_back(launch->peakKilobytes);
        std::printf("%-6d %-8s %12.1f %13.1f %12.0f\n", round, contenders[which].name.c_str(),
                    launch->toWindow, launch->toPicture, launch->peakKilobytes);
      }
    }
    const Series& viewer = series[0];
    const Series& feh = series[1];
    std::printf("\nmedians over %d rounds\n", rounds);
    for (std::size_t which = 0; which < contenders.size(); ++which) {
      std::printf("%-8s window %7.1f ms   picture %7.1f ms   VmHWM %7.0f kB\n",
                  contenders[which].name.c_str(), median(series[which].toWindow),
                  median(series[which].toPicture), median(series[which].peakKilobytes));
    }
    std::printf("varnok / feh, median of the rounds' ratios: launch %.2f (goal at most 1.1), "
                "VmHWM %.2f (goal at most 1.1)\n\n",
                median(ratios(viewer.toPicture, feh.toPicture)),
                median(ratios(viewer.peakKilobytes, feh.peakKilobytes)));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "launch_bench: %s\n", error.what());
    return EXIT_FAILURE;
  }
  return printLoopFigures() ? EXIT_SUCCESS : EXIT_FAILURE;
}
