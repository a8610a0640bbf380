// A search over two network cards, for real: the workbench's network
// namespace is linked by veth pairs to two device namespaces, each running
// tavrik-sim on the devices' port. Everything lives in namespaces this test
// creates and deletes; nothing reaches the machine's own network. Needs
// root and `ip`; skipped elsewhere.
#include <gtest/gtest.h>

#ifdef _WIN32

// Kept in the Windows build's list so that the skip and its reason show.
TEST(NamespaceSearch, FindsDevicesBehindTwoCardsAndListsASharedDeviceOnce) {
  GTEST_SKIP() << "network namespaces, veth links and `ip netns exec` exist only on Linux";
}

#else

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace tavrik {
namespace {

bool shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// A network namespace that exists for the object's lifetime.
class NetNamespace {
 public:
  explicit NetNamespace(std::string name) : name_(std::move(name)) {
    // Once added it is deleted again, even when bringing its loopback up fails.
    added_ = shell("ip netns add " + name_);
    created_ = added_ && shell("ip -n " + name_ + " link set lo up");
  }
  ~NetNamespace() {
    if (added_) shell("ip netns del " + name_);
  }
  NetNamespace(const NetNamespace&) = delete;
  NetNamespace& operator=(const NetNamespace&) = delete;

  bool created() const { return created_; }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  bool added_ = false;
  bool created_ = false;
};

// A veth pair from `a` (address aAddr) to `b` (address bAddr), both ends
// created inside the namespaces; it goes when they do.
bool link(const NetNamespace& a, const std::string& aDev, const std::string& aAddr, const NetNamespace& b,
          const std::string& bDev, const std::string& bAddr) {
  return shell("ip -n " + a.name() + " link add " + aDev + " type veth peer name " + bDev + " netns " + b.name()) &&
         shell("ip -n " + a.name() + " addr add " + aAddr + "/24 dev " + aDev) &&
         shell("ip -n " + b.name() + " addr add " + bAddr + "/24 dev " + bDev) &&
         shell("ip -n " + a.name() + " link set " + aDev + " up") &&
         shell("ip -n " + b.name() + " link set " + bDev + " up");
}

// A program started with `ip netns exec`, stopped with SIGTERM when the
// object goes; its standard output comes through a pipe.
class NamespaceProcess {
 public:
  NamespaceProcess(const NetNamespace& ns, std::vector<std::string> args) {
    args.insert(args.begin(), {"ip", "netns", "exec", ns.name()});
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "ip", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fds[0];
  }
  ~NamespaceProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }
  NamespaceProcess(const NamespaceProcess&) = delete;
  NamespaceProcess& operator=(const NamespaceProcess&) = delete;

  // Waits up to timeoutMs for a first line of output; "" when none came.
  std::string firstLine(int timeoutMs) {
    std::string line;
    pollfd p{out_, POLLIN, 0};
    char c;
    while (out_ >= 0 && poll(&p, 1, timeoutMs) > 0 && read(out_, &c, 1) == 1 && c != '\n') line.push_back(c);
    return line;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
};

// Runs a command to completion and returns its standard output.
std::string capture(const std::string& command, int* status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer;
  while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  *status = pclose(pipe);
  return out;
}

std::string writeFleet(const std::filesystem::path& dir, const std::string& name, const nlohmann::json& devices) {
  const auto path = dir / name;
  std::ofstream(path) << nlohmann::json{{"devices", devices}}.dump();
  return path.string();
}

nlohmann::json device(const std::string& mac, const std::string& ip, const std::string& name) {
  return {{"type", "0x90000004"}, {"mac", mac}, {"ip", ip}, {"name", name}};
}

TEST(NamespaceSearch, FindsDevicesBehindTwoCardsAndListsASharedDeviceOnce) {
  if (geteuid() != 0 || !shell("command -v ip")) {
    GTEST_SKIP() << "needs root and the ip command to create network namespaces";
  }
  const std::string suffix = std::to_string(getpid());
  NetNamespace bench("tvk_wb_" + suffix), dev1("tvk_d1_" + suffix), dev2("tvk_d2_" + suffix);
  if (!bench.created() || !dev1.created() || !dev2.created()) {
    GTEST_SKIP() << "network namespaces cannot be created here (ip netns add failed)";
  }
  ASSERT_TRUE(link(bench, "tvk1", "10.201.1.1", dev1, "tvk1d", "10.201.1.2"));
  ASSERT_TRUE(link(bench, "tvk2", "10.201.2.1", dev2, "tvk2d", "10.201.2.2"));

  const auto dir = std::filesystem::temp_directory_path() / ("tavrik_netns_" + suffix);
  std::filesystem::create_directories(dir);
  // One device behind each link, and one that both links reach.
  const nlohmann::json shared = device("02:54:58:00:00:99", "10.201.9.9", "Both links");
  const std::string fleet1 =
      writeFleet(dir, "one.json", {device("02:54:58:00:00:01", "10.201.1.10", "Link one"), shared});
  const std::string fleet2 =
      writeFleet(dir, "two.json", {device("02:54:58:00:00:02", "10.201.2.10", "Link two"), shared});

  NamespaceProcess sim1(dev1, {TAVRIK_SIM_PATH, "--port", "63879", "--fleet", fleet1, "--spread", "0"});
  NamespaceProcess sim2(dev2, {TAVRIK_SIM_PATH, "--port", "63879", "--fleet", fleet2, "--spread", "0"});
  ASSERT_NE(sim1.firstLine(5000).find("2 device(s)"), std::string::npos);
  ASSERT_NE(sim2.firstLine(5000).find("2 device(s)"), std::string::npos);

  int status = -1;
  const std::string out = capture("ip netns exec " + bench.name() + " " + TAVRIK_CLI_PATH +
                                      " --interface 10.201.1.1 --interface 10.201.2.1 search --seconds 2 --json",
                                  &status);
  std::filesystem::remove_all(dir);

  ASSERT_EQ(status, 0) << out;
  const auto list = nlohmann::json::parse(out, nullptr, false);
  ASSERT_TRUE(list.is_array()) << out;
  std::multiset<std::string> macs;
  for (const auto& d : list) macs.insert(d.at("mac").get<std::string>());
  EXPECT_EQ(macs, (std::multiset<std::string>{"02:54:58:00:00:01", "02:54:58:00:00:02", "02:54:58:00:00:99"}));
}

}  // namespace
}  // namespace tavrik

#endif  // _WIN32
