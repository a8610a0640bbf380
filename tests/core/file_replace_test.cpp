// Replacing a file the user names: what a hostile neighbour plants beside
// it is neither followed nor reused, secrets are never readable by others,
// and anything but a regular file is refused by name and left alone.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/file_replace.h"
#include "temp_folder.h"

namespace tavrik {
namespace {

using test::fileText;
using test::TempFolder;

// Counts only the folder's direct entries, so a test can check that no temporary or stray file is
// left behind.
std::size_t entries(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(FileReplace, ANewOrRegularFileIsReplacedWholeAndNothingElseIsLeft) {
  TempFolder folder;
  const auto path = folder.path() / "site.json";
  // replaceFile returns an empty string on success and a message otherwise.
  ASSERT_EQ(replaceFile(path, "first", false), "");
  ASSERT_EQ(replaceFile(path, "second", false), "");
  EXPECT_EQ(fileText(path), "second");
  // Only site.json remains after two replacements, so no temporary file survives either write.
  EXPECT_EQ(entries(folder.path()), 1u);
}

#ifndef _WIN32
TEST(FileReplace, PlantedFilesBesideTheTargetAreNeitherFollowedNorReused) {
  TempFolder folder;
  const auto victim = folder.writeText("victim", std::string("keep me"));
  const auto path = folder.path() / "site.json";
  // What the earlier writer's fixed temporary names would have met.
  std::filesystem::create_symlink(victim, folder.path() / "site.json.part");
  const auto planted = folder.writeText(".site.json.tmp", std::string("theirs"));
  ::chmod(planted.c_str(), 0666);
  // The true flag asks for a file that only its owner can read, checked below as mode 0600.
  ASSERT_EQ(replaceFile(path, "wifi key", true), "");
  EXPECT_EQ(fileText(victim), "keep me");
  EXPECT_EQ(fileText(planted), "theirs");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  // The planted file was made readable and writable by all. A result owned by the running user
  // with mode 0600 shows that the planted file was not renamed into place.
  EXPECT_EQ(info.st_uid, ::getuid());
  EXPECT_EQ(entries(folder.path()), 4u);  // victim, the link, the planted file, site.json
}

TEST(FileReplace, WithoutSecretsTheUmaskDecides) {
  TempFolder folder;
  const auto path = folder.path() / "site.json";
  // The umask is set to 022, so the expected 0644 comes from it. It is restored before any
  // assertion, so that a failing check cannot leave a changed umask for later tests.
  const mode_t previous = ::umask(022);
  const std::string problem = replaceFile(path, "list", false);
  ::umask(previous);
  ASSERT_EQ(problem, "");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST(FileReplace, ALinkToARegularFileReplacesThatFileAndKeepsTheLink) {
  TempFolder folder;
  std::filesystem::create_directories(folder.path() / "real");
  const auto real = folder.writeText("real/site.json", std::string("old"));
  const auto link = folder.path() / "site.json";
  std::filesystem::create_symlink(real, link);
  // The path handed over is the link itself; afterwards the link still exists and its target holds
  // the new text.
  ASSERT_EQ(replaceFile(link, "new", false), "");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(fileText(real), "new");
}

TEST(FileReplace, AnythingButARegularFileIsRefusedByNameAndLeftAlone) {
  TempFolder folder;
  const auto fifo = folder.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto device = folder.path() / "device";
  std::filesystem::create_symlink("/dev/null", device);  // a link: a regression replaces the link, not the device
  const auto dangling = folder.path() / "dangling";
  std::filesystem::create_symlink(folder.path() / "nothing", dangling);
  const struct {
    std::filesystem::path path;
    std::string error;
  } cases[] = {
      {fifo, "is not a regular file (a FIFO, device or socket); it is left alone"},
      {device, "is not a regular file (a FIFO, device or socket); it is left alone"},
      {folder.path(), "is a folder; give a file name"},
      {dangling, "is a symbolic link to nothing; it is left alone"},
      {folder.path() / "missing" / "site.json", "cannot be written (No such file or directory in "},
  };
  // Opening a FIFO for writing blocks while it has no reader, so a call that did so would hang
  // here instead of returning a refusal.
  const test::HangGuard guard;
  for (const auto& c : cases) {
    const std::string problem = replaceFile(c.path, "text", false);
    // rfind with position 0 is a starts-with test. Each message begins with the path, then ": ",
    // then the reason, and the missing-folder message carries more text after "in ".
    EXPECT_EQ(problem.rfind(c.path.string() + ": " + c.error, 0), 0u) << problem;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(std::filesystem::is_symlink(device));
  EXPECT_TRUE(std::filesystem::is_symlink(dangling));
  // Only the FIFO and the two links remain, so no file was created for any refused path, including
  // inside the missing folder.
  EXPECT_EQ(entries(folder.path()), 3u);
}
#endif

}  // namespace
}  // namespace tavrik
