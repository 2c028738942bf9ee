/*
 * Starts a program as a child process and keeps track of how it ends. The constructor builds the
 * argument and environment arrays before it forks, checks that the program can be run, and the
 * child hands those arrays to execve. The parent keeps only the pid. hasExited reaps the child
 * without blocking and caches its exit code; waitForExit polls that method, and the destructor
 * uses it to decide whether a still-running child must be killed and reaped.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "polling.h"

extern char** environ;

namespace e2e {
namespace {

// With no '=' in the string, find gives npos and substr keeps the whole string as the name.
std::string variableName(const std::string& assignment) {
  return assignment.substr(0, assignment.find('='));
}

// An addition replaces any inherited variable of the same name. An addition with no '=', such as a
// bare name, still drops the inherited variable and is then appended as it stands.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& additions) {
  std::vector<std::string> merged;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string name = variableName(*variable);
    const bool replaced = std::any_of(additions.begin(), additions.end(), [&](const std::string& a) {
      return variableName(a) == name;
    });
    if (!replaced) {
      merged.emplace_back(*variable);
    }
  }
  merged.insert(merged.end(), additions.begin(), additions.end());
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

// A child ended by a signal reports 128 plus the signal number, as shells do: SIGKILL (9) gives
// 137.
int exitCodeOf(int waitStatus) {
  if (WIFSIGNALED(waitStatus)) {
    return 128 + WTERMSIG(waitStatus);
  }
  return WEXITSTATUS(waitStatus);
}

// Runs in the forked child, so it uses only calls that are safe between fork and exec.
[[noreturn]] void becomeProgram(const Command& command, char* const* arguments,
                                char* const* environment) {
  // Killed with this process too when no destructor gets to run (a test killed at its timeout).
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Setting the descriptor flags to 0 clears close-on-exec, so these descriptors survive execve
  // into the program.
  for (int descriptor : command.inheritedDescriptors) {
    fcntl(descriptor, F_SETFD, 0);
  }
  if (command.discardOutput) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
  }
  // execve returns only on failure; 127 is the usual code for a command that could not be run.
  execve(arguments[0], arguments, environment);
  _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const Command& command) {
  // These are copies because cStringArray needs writable strings, and its pointers must stay valid
  // until execve runs in the child.
  std::vector<std::string> argumentStrings = command.arguments;
  std::vector<std::string> environmentStrings = mergedEnvironment(command.environment);
  const std::vector<char*> arguments = cStringArray(argumentStrings);
  const std::vector<char*> environment = cStringArray(environmentStrings);
  // Checked before forking, so an unrunnable path throws here with its reason instead of showing
  // up later as exit code 127.
  if (access(arguments[0], X_OK) != 0) {
    throw std::runtime_error("cannot run " + argumentStrings[0] + ": " + std::strerror(errno));
  }
  pid_ = fork();
  if (pid_ < 0) {
    throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
  }
  if (pid_ == 0) {
    becomeProgram(command, arguments.data(), environment.data());
  }
}

ChildProcess::~ChildProcess() {
  // A child already reaped is left alone. Otherwise it is killed and then waited for, so that no
  // zombie remains.
  if (!hasExited()) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
}

bool ChildProcess::hasExited() {
  // Once the code is cached, waitpid is not called again, because the pid has already been reaped.
  if (!exitCode_) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      exitCode_ = exitCodeOf(status);
    }
  }
  return exitCode_.has_value();
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
  // Gives the exit code, or nothing if the child is still running when pollUntil stops.
  pollUntil([this] { return hasExited(); }, timeout, milliseconds(5));
  return exitCode_;
}

}  // namespace e2e
