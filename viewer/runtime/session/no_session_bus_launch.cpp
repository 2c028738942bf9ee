#include "no_session_bus_launch.h"

#include <sys/stat.h>

#include <cstdlib>

namespace viewer {
namespace {

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
// An address of a kind libdbus does not know, so it fails without a connection being tried.
constexpr const char* kNoBus = "disabled:";

// Where libdbus looks for the session bus before it would launch one: an address in the
// environment, else the socket the user's session manager keeps in the runtime folder.
bool sessionBusExists() {
  const char* address = std::getenv(kAddressVariable);
  if (address != nullptr && *address != '\0') return true;
  const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
  if (runtimeFolder == nullptr) return false;
  struct stat socketFile {};
  return stat((std::string(runtimeFolder) + "/bus").c_str(), &socketFile) == 0 &&
         S_ISSOCK(socketFile.st_mode);
}

}  // namespace

NoSessionBusLaunch::NoSessionBusLaunch() {
  if (sessionBusExists()) return;
  if (const char* address = std::getenv(kAddressVariable)) before_ = address;
  standsIn_ = setenv(kAddressVariable, kNoBus, 1) == 0;
}

NoSessionBusLaunch::~NoSessionBusLaunch() {
  if (!standsIn_) return;
  if (before_) {
    setenv(kAddressVariable, before_->c_str(), 1);
  } else {
    unsetenv(kAddressVariable);
  }
}

}  // namespace viewer
