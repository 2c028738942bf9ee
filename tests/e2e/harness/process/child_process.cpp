/*
 * Starts a program from a Command with fork and execve, then lets a test poll, reap and kill it.
 * The constructor builds the argument and environment arrays before forking, so the child only
 * rearranges descriptors and calls execve. Standard error can go to a memfd that the parent reads
 * back with pread. hasExited reaps the exit status once and caches it, and the destructor kills
 * and reaps a child still running.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "polling.h"

extern char** environ;

namespace e2e {
namespace {

std::string variableName(const std::string& assignment) {
  return assignment.substr(0, assignment.find('='));
}

std::vector<std::string> mergedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> merged;
  // Inherited variables named in changes are dropped whether the change sets them or only names
  // them; changes with a value are appended below, so a lone "DISPLAY" leaves no DISPLAY at all.
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string name = variableName(*variable);
    const bool changed = std::any_of(changes.begin(), changes.end(), [&](const std::string& c) {
      return variableName(c) == name;
    });
    if (!changed) {
      merged.emplace_back(*variable);
    }
  }
  std::copy_if(changes.begin(), changes.end(), std::back_inserter(merged),
               [](const std::string& change) { return change.find('=') != std::string::npos; });
  return merged;
}

// execve wants a null-terminated array of C strings; `strings` must outlive it.
std::vector<char*> cStringArray(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) {
    pointers.push_back(s.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

int exitCodeOf(int waitStatus) {
  if (WIFSIGNALED(waitStatus)) {
    // SIGKILL (9) gives 137.
    return 128 + WTERMSIG(waitStatus);
  }
  return WEXITSTATUS(waitStatus);
}

// Runs in the forked child, so it uses only calls that are safe between fork and exec.
[[noreturn]] void becomeProgram(const Command& command, int errorFile, char* const* arguments,
                                char* const* environment) {
  // Killed with this process too when no destructor gets to run (a test killed at its timeout).
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  for (int descriptor : command.inheritedDescriptors) {
    // Clearing the flags removes close-on-exec, so the descriptor stays open through execve.
    fcntl(descriptor, F_SETFD, 0);
  }
  if (command.discardOutput) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
  }
  // After the /dev/null redirect, so kept standard error survives discardOutput; the dup2 copy
  // lacks the memfd's close-on-exec.
  if (errorFile >= 0) {
    dup2(errorFile, STDERR_FILENO);
  }
  execve(arguments[0], arguments, environment);
  // _exit skips exit handlers and stdio buffers copied from the parent.
  _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const Command& command, ErrorOutput errorOutput) {
  // Copied into writable strings that the pointer arrays point into until execve.
  std::vector<std::string> argumentStrings = command.arguments;
  std::vector<std::string> environmentStrings = mergedEnvironment(command.environment);
  const std::vector<char*> arguments = cStringArray(argumentStrings);
  const std::vector<char*> environment = cStringArray(environmentStrings);
  // Checked before forking so a missing program throws here rather than showing as exit code 127.
  if (access(arguments[0], X_OK) != 0) {
    throw std::runtime_error("cannot run " + argumentStrings[0] + ": " + std::strerror(errno));
  }
  if (errorOutput == ErrorOutput::kKept) {
    errorFile_ = memfd_create("standard-error", MFD_CLOEXEC);
    if (errorFile_ < 0) {
      throw std::runtime_error(std::string("memfd_create failed: ") + std::strerror(errno));
    }
  }
  pid_ = fork();
  if (pid_ < 0) {
    throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
  }
  if (pid_ == 0) {
    becomeProgram(command, errorFile_, arguments.data(), environment.data());
  }
}

ChildProcess::~ChildProcess() {
  if (!hasExited()) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (errorFile_ >= 0) {
    close(errorFile_);
  }
}

std::string ChildProcess::errorOutput() const {
  std::string output;
  if (errorFile_ < 0) {
    return output;
  }
  char buffer[4096];
  for (;;) {
    // pread leaves the file offset alone, which the child's standard error shares, so its writes
    // keep appending at the end.
    const ssize_t count =
        pread(errorFile_, buffer, sizeof buffer, static_cast<off_t>(output.size()));
    if (count <= 0) {
      return output;
    }
    output.append(buffer, static_cast<std::size_t>(count));
  }
}

bool ChildProcess::hasExited() {
  if (!exitCode_) {
    int status = 0;
    // A child can be reaped only once, so its status is kept in exitCode_.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      exitCode_ = exitCodeOf(status);
    }
  }
  return exitCode_.has_value();
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
  pollUntil([this] { return hasExited(); }, timeout, milliseconds(5));
  return exitCode_;
}

}  // namespace e2e
