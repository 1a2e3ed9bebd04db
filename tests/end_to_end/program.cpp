/*
 * Runs the built backlot binary as a child process whose standard output and error go to two files
 * in the object's temporary directory. The process id ties the methods together: it is set by the
 * spawn and zeroed by the wait, after which signalling and destruction do nothing.
 */
#include "tests/end_to_end/program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace test {
namespace {

std::string ReadText(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

}  // namespace

Program::Program(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), BuildPath("backlot"));
  std::vector<char*> argv;
  // These pointers lead into the strings of arguments, so the vector must not change until the
  // spawn has returned.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const auto& [stream, name] :
       {std::pair(STDOUT_FILENO, "output"), {STDERR_FILENO, "errors"}}) {
    posix_spawn_file_actions_addopen(&actions, stream, (streams_ / name).c_str(),
                                     O_WRONLY | O_CREAT, 0600);
  }
  const int error = posix_spawn(&process_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
}

Program::~Program() {
  if (process_ == 0) return;
  Signal(SIGKILL);
  Wait();
}

std::string Program::Errors() const { return ReadText(streams_ / "errors"); }

void Program::Signal(int signal) const {
  if (process_ != 0) kill(process_, signal);
}

ProgramResult Program::Wait() {
  int status = 0;
  // The id is zeroed as it is handed over, so the destructor cannot signal a number that the
  // system has since given to another process.
  waitpid(std::exchange(process_, 0), &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status),
          ReadText(streams_ / "output"), Errors()};
}

}  // namespace test
