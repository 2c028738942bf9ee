#pragma once

#include <string>

namespace e2e {

// A folder of its own under /tmp, readable by this user alone (as XDG_RUNTIME_DIR must be),
// removed with everything in it when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace e2e
