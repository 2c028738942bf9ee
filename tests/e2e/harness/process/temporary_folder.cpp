/*
 * Creates a uniquely named folder under /tmp with mkdtemp, which gives it mode 0700, and removes
 * it recursively on destruction.
 */
#include "temporary_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace e2e {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = "/tmp/varnok-e2e-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error(std::string("mkdtemp failed: ") + std::strerror(errno));
  }
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // Errors are ignored so the destructor cannot throw.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace e2e
