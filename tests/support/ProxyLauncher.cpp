// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ProxyLauncher.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace velmo::test {

namespace {

sockaddr_in Loopback(uint16_t Port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(Port);
  return a;
}

// Probes readiness with one blocking TCP connect. The socket is closed at once either way, so the
// proxy sees a connection that ends without data. It returns false also when no socket can be
// created.
bool Accepts(uint16_t Port) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in a = Loopback(Port);
  bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(fd);
  return ok;
}

std::string ReadFile(const std::string& Path) {
  std::ifstream in(Path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Falls back to "nobody" when the current uid has no passwd entry. The name fills danted's
// user.privileged and user.unprivileged lines.
std::string CurrentUser() {
  passwd* pw = getpwuid(getuid());
  return pw ? pw->pw_name : "nobody";
}

}  // namespace

// Binding to port 0 makes the kernel pick a free port, which getsockname reads back. The socket is
// then closed, so the port is only known to be free at that moment. On any socket failure it
// throws, closing the descriptor first if one was opened.
uint16_t FreeLoopbackPort() {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a = Loopback(0);
  socklen_t len = sizeof a;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    if (fd >= 0) close(fd);
    throw std::runtime_error("no free loopback port");
  }
  close(fd);
  return ntohs(a.sin_port);
}

TProxyProcess::TProxyProcess(const std::string& Program, std::vector<std::string> Args,
                             const std::string& ConfigText, uint16_t Port)
    : ListenPort(Port) {
  // mkdtemp rewrites the XXXXXX in place, so pattern must be a writable array. Afterwards it holds
  // the created directory's path.
  char pattern[] = "/tmp/velmo-proxy-XXXXXX";
  if (!mkdtemp(pattern))
    throw std::runtime_error("cannot create a temporary directory for " + Program);
  Dir = pattern;
  std::string conf = Dir + "/proxy.conf";
  LogPath = Dir + "/proxy.log";
  // With an empty ConfigText no file is written, yet a "{conf}" argument is still replaced by this
  // path.
  if (!ConfigText.empty()) std::ofstream(conf) << ConfigText;
  // The placeholder is replaced before argv is built, because argv stores pointers into these
  // strings.
  for (auto& a : Args)
    if (a == "{conf}") a = conf;

  // argv points into Program and Args, which stay alive until execvp in the child. execvp needs
  // the trailing nullptr.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(Program.c_str()));
  for (auto& a : Args) argv.push_back(a.data());
  argv.push_back(nullptr);

  Pid = fork();
  if (Pid < 0) throw std::runtime_error("cannot fork to start " + Program);
  if (Pid == 0) {
    // The child leads its own process group so that Stop can signal it and anything it spawns
    // through kill(-Pid). The parent makes the same setpgid call below, so the group exists
    // whichever process runs first.
    setpgid(0, 0);
    // stdout and stderr both go to proxy.log, whose contents the start-up errors below carry. If
    // open fails, output stays on the inherited descriptors.
    int log = open(LogPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (log >= 0) {
      dup2(log, 1);
      dup2(log, 2);
    }
    execvp(Program.c_str(), argv.data());
    // Reached only when execvp failed. _exit leaves the parent's copied stdio buffers and atexit
    // handlers untouched, and 127 is the status a shell uses for a command it cannot run.
    _exit(127);
  }
  setpgid(Pid, Pid);
  // Bounded, but generous: a loaded CI machine can take seconds to start it.
  for (int i = 0; i < 400; ++i) {
    if (Accepts(Port)) return;
    int status;
    // A child that has already exited is reaped here, and Pid is reset so the cleanup does not
    // signal a group that is gone.
    if (waitpid(Pid, &status, WNOHANG) == Pid) {
      Pid = -1;
      std::string log = ReadFile(LogPath);
      std::filesystem::remove_all(Dir);
      throw std::runtime_error(Program +
                               " exited before accepting connections (is it installed? run "
                               "scripts/install-deps.sh). Its output:\n" +
                               log);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // The log is read before Stop because Stop deletes the directory that holds it.
  std::string log = ReadFile(LogPath);
  Stop();
  throw std::runtime_error(Program + " did not accept connections on port " + std::to_string(Port) +
                           " within 20 s. Its output:\n" + log);
}

TProxyProcess::~TProxyProcess() { Stop(); }

// Pid and Dir are reset at the end, so a second call, such as the destructor after a constructor
// throw, does nothing.
void TProxyProcess::Stop() {
  if (Pid > 0) {
    // SIGTERM goes to the whole group. The loop then polls for up to 40 × 50 ms = 2 s.
    kill(-Pid, SIGTERM);
    int status;
    // Bounded: escalate to SIGKILL after 2 s.
    for (int i = 0; i < 40 && waitpid(Pid, &status, WNOHANG) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // 0 means the child still runs after the grace time, so it gets SIGKILL and a blocking wait.
    if (waitpid(Pid, &status, WNOHANG) == 0) {
      kill(-Pid, SIGKILL);
      waitpid(Pid, &status, 0);
    }
    kill(-Pid, SIGKILL);  // children that outlived their parent
    Pid = -1;
  }
  if (!Dir.empty()) std::filesystem::remove_all(Dir);
  Dir.clear();
}

std::unique_ptr<TProxyProcess> StartDanted() {
  uint16_t port = FreeLoopbackPort();
  std::string user = CurrentUser();
  // Running as root or not, privileges are those of the current user.
  std::string conf =
      "logoutput: stderr\n"
      "internal: 127.0.0.1 port = " +
      std::to_string(port) +
      "\n"
      "external: 127.0.0.1\n"
      "clientmethod: none\n"
      "socksmethod: none\n"
      "user.privileged: " +
      user +
      "\n"
      "user.unprivileged: " +
      user +
      "\n"
      "client pass {\n  from: 127.0.0.0/8 to: 0.0.0.0/0\n}\n"
      "socks pass {\n  from: 127.0.0.0/8 to: 127.0.0.0/8\n  protocol: tcp\n}\n";
  // "{conf}" becomes the path of the proxy.conf written from conf.
  return std::make_unique<TProxyProcess>(
      "danted", std::vector<std::string>{"-f", "{conf}", "-N", "1"}, conf, port);
}

// Everything goes on the command line, so ConfigText is empty and no proxy.conf is written.
std::unique_ptr<TProxyProcess> StartMicrosocks(const std::string& User, const std::string& Pass) {
  uint16_t port = FreeLoopbackPort();
  return std::make_unique<TProxyProcess>(
      "microsocks",
      std::vector<std::string>{"-i", "127.0.0.1", "-p", std::to_string(port), "-u", User, "-P",
                               Pass},
      "", port);
}

// The configuration's Port line carries the same port the constructor waits on, and BasicAuth
// takes User and Pass exactly as given.
std::unique_ptr<TProxyProcess> StartTinyproxy(const std::string& User, const std::string& Pass) {
  uint16_t port = FreeLoopbackPort();
  std::string conf = "Port " + std::to_string(port) +
                     "\n"
                     "Listen 127.0.0.1\n"
                     "Timeout 30\n"
                     "MaxClients 50\n"
                     "Allow 127.0.0.1\n"
                     "BasicAuth " +
                     User + " " + Pass +
                     "\n"
                     "DisableViaHeader Yes\n"
                     "LogLevel Info\n";
  return std::make_unique<TProxyProcess>(
      "tinyproxy", std::vector<std::string>{"-d", "-c", "{conf}"}, conf, port);
}

}  // namespace velmo::test
