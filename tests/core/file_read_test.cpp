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

std::string patterned(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 251) & 0xFF);
  return bytes;
}

std::string textOf(const FileBytes& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Sizes either side of the point where the storage moves to large pages
// (1 MiB) and past one large page (2 MiB), where a rounding slip would
// show as lost or foreign bytes.
TEST(FileReadBytes, EveryByteOfTheFileAndNoMoreAtEverySize) {
  TempFolder folder;
  const std::size_t bound = std::size_t{3} << 20;
  for (const std::size_t size : {std::size_t{1}, std::size_t{65536}, (std::size_t{1} << 20) - 1,
                                 (std::size_t{1} << 20) + 1, (std::size_t{2} << 20) + 17, bound}) {
    const std::string bytes = patterned(size);
    const auto path = folder.writeText("image.bin", bytes);
    const auto read = readRegularFileBytes(path, bound);
    ASSERT_EQ(read.status, FileReadStatus::Ok) << size;
    EXPECT_TRUE(textOf(read.bytes) == bytes) << size;
  }
  const auto over = folder.writeText("over.bin", patterned(bound + 1));
  const auto refused = readRegularFileBytes(over, bound);
  EXPECT_EQ(refused.status, FileReadStatus::TooLarge);
  EXPECT_TRUE(refused.bytes.empty());
  EXPECT_EQ(readRegularFileBytes(folder.path(), bound).status, FileReadStatus::Folder);
}

// A read that finds more than the size it was told grows the storage: what
// is held so far survives each move, small to large and large to larger.
TEST(FileReadBytes, GrowingKeepsTheBytesHeld) {
  FileBytes bytes;
  std::string expected;
  for (const std::size_t size : {std::size_t{1000}, std::size_t{1} << 20, std::size_t{5} << 20}) {
    const std::size_t held = bytes.size();
    bytes.resize(size);
    const std::string added = patterned(size - held);
    std::copy(added.begin(), added.end(), bytes.data() + held);
    expected += added;
    ASSERT_TRUE(textOf(bytes) == expected) << size;
  }
  bytes.resize(10);
  EXPECT_EQ(textOf(bytes), expected.substr(0, 10));
}

}  // namespace
}  // namespace tavrik
