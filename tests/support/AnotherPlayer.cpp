/*
 * Lets tests run work in a child process, as the user nobody and with few free file descriptors.
 * InChild forks and brings back the exit status and the text of an exception. Give hands a folder
 * to nobody, and Become then drops root for good, so it belongs in the work of a child. Without
 * root, Become does nothing and Give only opens the way into the parent folder.
 */
#include "support/AnotherPlayer.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace sorvane::AnotherPlayer {
namespace {

constexpr int threwStatus = 3;

const passwd& Nobody() {
  const passwd* nobody = getpwnam("nobody");
  if (!nobody) throw std::runtime_error("this machine has no user called nobody");
  return *nobody;
}

bool AsRoot() { return geteuid() == 0; }

}  // namespace

Ending InChild(const std::function<void()>& work) {
  int words[2];
  if (pipe(words) != 0) throw std::runtime_error("no pipe to the child");
  // Text still buffered would be copied by fork and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(words[0]);
    int status = EXIT_SUCCESS;
    try {
      work();
    } catch (const std::exception& failure) {
      const std::string_view said = failure.what();
      if (write(words[1], said.data(), said.size()) < 0) std::perror("write");
      status = threwStatus;
    }
    std::fflush(nullptr);
    _exit(status);  // The parent's temporary folders and static state are its own to end.
  }
  // While the parent held this end open, its read would never see the end of the pipe.
  close(words[1]);
  Ending ending;
  char buffer[4096];
  for (ssize_t got = 0; (got = read(words[0], buffer, sizeof buffer)) > 0;) ending.said.append(buffer, got);
  close(words[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error("the child was lost");
  // A child ended by signal 9 gives 137, as in a shell.
  ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return ending;
}

void Become() {
  if (!AsRoot()) return;
  const passwd& nobody = Nobody();
  // The user goes last, because without root the groups can no longer be changed.
  if (setgroups(0, nullptr) != 0 || setgid(nobody.pw_gid) != 0 || setuid(nobody.pw_uid) != 0) {
    throw std::runtime_error("could not become nobody");
  }
}

FewDescriptors::FewDescriptors(int free) {
  // A new descriptor takes the lowest number free, so the limit stands at the free number after those left.
  int limit = 0;
  // With 0, 1, 2 and 5 open and two to leave free, 3 and 4 are counted and the limit becomes 6.
  for (int left = free;; ++limit) {
    if (fcntl(limit, F_GETFD) != -1) continue;
    if (left-- == 0) break;
  }
  getrlimit(RLIMIT_NOFILE, &usual);
  rlimit few = usual;
  few.rlim_cur = static_cast<rlim_t>(limit);
  if (setrlimit(RLIMIT_NOFILE, &few) != 0) throw std::runtime_error("could not limit the descriptors");
}

FewDescriptors::~FewDescriptors() { setrlimit(RLIMIT_NOFILE, &usual); }

void Give(const Path& folder) {
  namespace fs = std::filesystem;
  // Nobody needs to pass through the parent folder to reach this one.
  fs::permissions(folder.parent_path(), fs::perms::others_exec, fs::perm_options::add);
  if (!AsRoot()) return;
  const passwd& nobody = Nobody();
  const auto give = [&](const Path& path) {
    if (lchown(path.c_str(), nobody.pw_uid, nobody.pw_gid) != 0) throw std::runtime_error("could not give away a file");
  };
  give(folder);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) give(entry.path());
}

}  // namespace sorvane::AnotherPlayer
