#include <cstdlib>
#include <exception>
#include <iostream>

#include "animation_window.h"
#include "sdl_runtime.h"

// The program ends through the runtime's quit, or here with the message of an error.
int main() {
  try {
    viewer::SdlRuntime runtime;
    viewer::AnimationWindow window(runtime);
    runtime.run(window);
  } catch (const std::exception& error) {
    std::cerr << "varnok: " << error.what() << '\n';
  }
  return EXIT_FAILURE;
}
