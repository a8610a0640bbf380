// The bridge's stable link: only a link an earlier bridge left to a
// terminal that is gone is replaced; whatever else is at the path stays.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <fcntl.h>

#include <functional>
#include <stdlib.h>
#include <unistd.h>

#include "comports/terminal_link.h"
#include "temp_folder.h"

namespace tavrik::comports {
namespace {

// An open pseudo-terminal pair: its /dev/pts name exists while it lives.
class LiveTerminal {
 public:
  // grantpt and unlockpt must both succeed before ptsname gives the slave's name. On any failure
  // path_ stays empty, which the test checks before it builds any case.
  LiveTerminal() : fd_(::posix_openpt(O_RDWR | O_NOCTTY)) {
    if (fd_ >= 0 && ::grantpt(fd_) == 0 && ::unlockpt(fd_) == 0) path_ = ::ptsname(fd_);
  }
  ~LiveTerminal() {
    // Closing the master ends the pair, and with it the /dev/pts name that path() reported.
    if (fd_ >= 0) ::close(fd_);
  }
  const std::string& path() const { return path_; }

 private:
  int fd_;
  std::string path_;
};

TEST(TerminalLink, OnlyAStaleLinkOfABridgeIsReplaced) {
  tavrik::test::TempFolder folder;
  const LiveTerminal inUse;
  // Without a live terminal, the "in use" case could not be built.
  ASSERT_FALSE(inUse.path().empty());
  const auto kept = folder.writeText("kept", std::string("keep me"));
  const std::string refusal = " exists and is not a link this program left to a terminal that is gone; it is left alone";
  const struct {
    const char* what;
    std::function<void(const std::filesystem::path&)> plant;
    bool placed;
  } cases[] = {
      {"nothing", [](const auto&) {}, true},
      {"a link to a terminal that is gone", [](const auto& p) { std::filesystem::create_symlink("/dev/pts/987654", p); },
       true},
      {"a link to a terminal in use", [&](const auto& p) { std::filesystem::create_symlink(inUse.path(), p); }, false},
      {"the user's link to a file", [&](const auto& p) { std::filesystem::create_symlink(kept, p); }, false},
      {"the user's dangling link", [](const auto& p) { std::filesystem::create_symlink("/nowhere/ttyS0", p); }, false},
      {"a regular file", [](const auto& p) { tavrik::test::TempFolder::writeAt(p, "mine"); }, false},
      {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }, false},
  };
  // The terminal the link should end up pointing at; it stays open for the whole loop.
  const LiveTerminal ours;
  int n = 0;
  for (const auto& c : cases) {
    // Numbered names keep the cases apart in one folder: ttyCOM1, ttyCOM2 and so on.
    const auto link = folder.path() / ("ttyCOM" + std::to_string(++n));
    c.plant(link);
    // symlink_status does not follow the link, so a dangling link still reads as a symlink, and a
    // link to a folder is not taken for a folder.
    const auto before = std::filesystem::symlink_status(link).type();
    const bool wasLink = before == std::filesystem::file_type::symlink;
    // The old target is kept so that a refusal can be shown to have left the link pointing where
    // it did.
    const auto target = wasLink ? std::filesystem::read_symlink(link) : "";
    std::string error;
    EXPECT_EQ(placeTerminalLink(link.string(), ours.path(), &error), c.placed) << c.what;
    if (c.placed) {
      EXPECT_EQ(std::filesystem::read_symlink(link).string(), ours.path()) << c.what;
    } else {
      EXPECT_EQ(error, link.string() + refusal) << c.what;
      // A refusal must leave the same kind of entry at the path, not just report failure.
      EXPECT_EQ(std::filesystem::symlink_status(link).type(), before) << c.what;
      if (wasLink) {
        EXPECT_EQ(std::filesystem::read_symlink(link), target) << c.what;
      }
    }
  }
  // The file behind the user's link still holds its text, so nothing was written through that
  // link.
  EXPECT_EQ(tavrik::test::fileText(kept), "keep me");
}

}  // namespace
}  // namespace tavrik::comports
#endif
