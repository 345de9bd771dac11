/*
 * Forks, runs the work in the child, and turns the way it ended into an exit status.
 */
#include "drive/ChildProcess.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace sorvane {

int RunInChildProcess(const std::function<int()>& work) {
  // Text still buffered at the fork would be printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // Stopping the parent leaves no game running behind it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int status = EXIT_FAILURE;
    try {
      status = work();
    } catch (const std::exception& failure) {
      std::cerr << failure.what() << '\n';
    }
    // The child must not return into the caller's code.
    std::exit(status);
  }

  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) return EXIT_FAILURE;
  if (WIFSIGNALED(status)) std::cerr << "The game died: " << strsignal(WTERMSIG(status)) << '\n';
  return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

}  // namespace sorvane
