// Reading files the user names: only a regular file is read, never past
// its bound, and nothing blocks (a FIFO fails the test by alarm if it does).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/file_read.h"
#include "temp_folder.h"

namespace tavrik {
namespace {

using test::TempFolder;

TEST(FileRead, OnlyARegularFileWithinItsBoundIsRead) {
  TempFolder folder;
  const auto small = folder.writeText("small.bin", std::string("abc\0def", 7));
  const auto large = folder.writeText("large.bin", std::string(1025, 'x'));
  struct Case {
    const char* what;
    std::filesystem::path path;
    FileReadStatus status;
  };
  std::vector<Case> cases = {
      {"a regular file", small, FileReadStatus::Ok},
      {"one byte past the bound", large, FileReadStatus::TooLarge},
      {"a missing file", folder.path() / "none", FileReadStatus::CannotOpen},
      {"a folder", folder.path(), FileReadStatus::Folder},
  };
#ifndef _WIN32
  const auto fifo = folder.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto link = folder.path() / "link";
  std::filesystem::create_symlink(small, link);
  cases.push_back({"a FIFO nobody writes to", fifo, FileReadStatus::NotRegular});
  cases.push_back({"an endless device", "/dev/zero", FileReadStatus::NotRegular});
  cases.push_back({"a symbolic link to a regular file", link, FileReadStatus::Ok});
  const test::HangGuard guard;
#endif
  for (const Case& c : cases) {
    const FileRead read = readRegularFile(c.path, 1024);
    EXPECT_EQ(read.status, c.status) << c.what;
    EXPECT_EQ(read.bytes, c.status == FileReadStatus::Ok ? std::string("abc\0def", 7) : "") << c.what;
  }
}

TEST(FileRead, EachRefusalSaysWhy) {
  FileRead read;
  read.status = FileReadStatus::TooLarge;
  EXPECT_EQ(fileReadText(read, std::size_t{32} << 20), "larger than 32 MiB");
  read.status = FileReadStatus::NotRegular;
  EXPECT_EQ(fileReadText(read, 1), "is not a regular file (a FIFO, device or socket); it is not read");
  read.status = FileReadStatus::CannotOpen;
  read.reason = "Permission denied";
  EXPECT_EQ(fileReadText(read, 1), "cannot be opened (Permission denied)");
}

}  // namespace
}  // namespace tavrik
