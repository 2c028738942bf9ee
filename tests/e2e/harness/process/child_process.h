#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// How to start a program.
struct Command {
  std::vector<std::string> arguments;  // the program's path first
  // NAME=value pairs added to this process's environment, replacing a variable of that name;
  // a NAME alone leaves that variable out.
  std::vector<std::string> environment;
  // Descriptors the program inherits; every other one this process opened with
  // close-on-exec stays closed in it.
  std::vector<int> inheritedDescriptors;
  bool discardOutput = false;  // standard output and error to /dev/null
};

// A started program that is killed and reaped when this object goes, so that no test leaves a
// process behind whatever way it fails.
class ChildProcess {
 public:
  // Where the program's standard error goes, unless the command discards it.
  enum class ErrorOutput {
    kShared,  // to this process's
    kKept,    // to a file of its own, for errorOutput()
  };

  explicit ChildProcess(const Command& command, ErrorOutput errorOutput = ErrorOutput::kShared);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }

  // The exit code once the program has ended, 128 + the signal's number when a signal ended it;
  // nothing if it is still running when `timeout` has passed.
  std::optional<int> waitForExit(std::chrono::milliseconds timeout);
  bool hasExited();

  // What the program has written to its standard error so far, where it is kept.
  std::string errorOutput() const;

 private:
  pid_t pid_ = -1;
  int errorFile_ = -1;  // an anonymous file, where standard error is kept
  std::optional<int> exitCode_;
};

}  // namespace e2e
