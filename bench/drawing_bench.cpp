// Time to draw and encode the pictures: build/release/bench/drawing_bench
#include <benchmark/benchmark.h>

#include "picture_set.h"

namespace {

void BM_DrawAndEncodeSideSections(benchmark::State& state) {
  for (auto _ : state) {
    // Pictures from 1 up to kPictureCount are timed together here.
    for (int picture = 1; picture < drawing::kPictureCount; ++picture) {
      // DoNotOptimize keeps the encoded file from being dropped as unused.
      benchmark::DoNotOptimize(drawing::pictureFile(picture));
    }
  }
}
BENCHMARK(BM_DrawAndEncodeSideSections)->Unit(benchmark::kMillisecond);

void BM_DrawAndEncodeStillView(benchmark::State& state) {
  for (auto _ : state) {
    // Picture 0 is timed on its own.
    benchmark::DoNotOptimize(drawing::pictureFile(0));
  }
}
BENCHMARK(BM_DrawAndEncodeStillView)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
