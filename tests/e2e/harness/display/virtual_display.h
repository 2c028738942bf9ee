#pragma once

#include <memory>
#include <string>

#include "child_process.h"

namespace e2e {

// An Xvfb server of its own on a free display number, so that tests can run side by side.
// The server is killed when this object goes.
class VirtualDisplay {
 public:
  // A screen of `width` × `height` pixels at 24 bits per pixel.
  VirtualDisplay(int width, int height);

  const std::string& name() const { return name_; }  // ":7", for DISPLAY
  int width() const { return width_; }
  int height() const { return height_; }

  // Ends the server at once, as a crash would: its clients lose their connections.
  void kill() { server_.reset(); }

 private:
  int width_;
  int height_;
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
};

}  // namespace e2e
