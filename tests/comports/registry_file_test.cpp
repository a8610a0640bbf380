// Reading a registry sample: the values it sets, the lines it refuses.
#include <gtest/gtest.h>

#include <sstream>

#include "comports/port_query.h"
#include "comports/registry_file.h"
#include "fake_driver.h"
#include "temp_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tavrik::comports {
namespace {

// Wraps the text in a stream so each case can hand parseRegistryText a string literal; the tests
// read the error string only after a refusal.
std::optional<MemoryRegistry> parse(const std::string& text, std::string* error) {
  std::istringstream in(text);
  return parseRegistryText(in, error);
}

// The sample must be taken as a whole: a UTF-8 byte order mark, CRLF and LF endings mixed, a
// comment line, a key ending in a backslash, lower-case hex digits, spaces before a value, the
// short root "hklm" and a key with no values.
TEST(RegistryFile, ReadsKeysNumbersAndEscapedStrings) {
  std::string error;
  const auto registry = parse(
      "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n"
      "; comment\r\n"
      "[HKEY_LOCAL_MACHINE\\SYSTEM\\A\\]\r\n"
      "\"IP\"=dword:1401A8c0\r\n"
      "  \"PORT\"=dword:7\n"
      "[hklm\\HARDWARE\\List]\n"
      "\"\\\\Device\\\\Serial0\"=\"COM1\"\n"
      "\"Quote\"=\"say \\\"hi\\\"\"\n"
      "[HKEY_LOCAL_MACHINE\\Empty]\n",
      &error);
  ASSERT_TRUE(registry) << error;
  // Keys are opened without the HKEY_LOCAL_MACHINE root, and "system\\a" finds the key written
  // "SYSTEM\\A\\", so the key's trailing backslash does not become part of its name.
  const auto a = registry->openKey("system\\a");  // keys compare without case
  ASSERT_TRUE(a);
  // Value names match without case as well: "ip" finds "IP". The lower-case hex digits in the file
  // read the same as upper-case ones.
  EXPECT_EQ(a->readU32("ip"), 0x1401A8C0u);
  EXPECT_EQ(a->readU32("PORT"), 7u);
  const auto list = registry->openKey("HARDWARE\\List");
  ASSERT_TRUE(list);
  // Values enumerate in file order, so index 0 is the first value under the key; the doubled
  // backslashes in its quoted name come back as single ones.
  const EnumeratedValue first = list->enumValue(0, 63, 63);
  EXPECT_EQ(first.name, "\\Device\\Serial0");
  EXPECT_EQ(first.data, "COM1");
  // An escaped quote inside a quoted string becomes a plain quote in the data.
  EXPECT_EQ(list->enumValue(1, 63, 63).data, "say \"hi\"");
  // An index past the last value reports kEnd instead of returning a value.
  EXPECT_EQ(list->enumValue(2, 63, 63).status, EnumeratedValue::Status::kEnd);
  // A key line followed by no values still creates a key that can be opened.
  EXPECT_TRUE(registry->openKey("Empty"));
}

TEST(RegistryFile, RefusesWhatItCannotTakeWithTheLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"\"IP\"=dword:1\n", "line 1: a value comes before any [key] line"},
      {"[HKEY_CURRENT_USER\\Software]\n", "line 1: only keys under HKEY_LOCAL_MACHINE are read"},
      {"[HKEY_LOCAL_MACHINE\\A\n", "line 1: a key line ends with ']'"},
      {"[HKLM\\A]\n\"IP\"=dword:123456789\n", "line 2: dword: takes one to eight hex digits"},
      {"[HKLM\\A]\n\n\"IP\"=dword:12g4\n", "line 3: dword: takes one to eight hex digits"},
      {"[HKLM\\A]\n\"IP\"=hex:01,02\n", "line 2: a value is dword:XXXXXXXX or a \"quoted string\""},
      {"[HKLM\\A]\n\"IP\"=\"open\n", "line 2: a value is dword:XXXXXXXX or a \"quoted string\""},
      {"[HKLM\\A]\n@=\"default\"\n", "line 2: expected \"name\"=value"},
      {"[HKLM\\A]\n\"IP\" \"x\"\n", "line 2: expected '=' after the value name"},
  };
  // Both the refusal and the exact text are checked, so a wrong line number or a changed wording
  // fails the case.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parse(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// Each kind of file that is not a registry text is refused by name, and
// none is read without bound or blocks (a FIFO ends the test by alarm).
TEST(RegistryFile, OnlyARegularFileWithinItsBoundsIsRead) {
  tavrik::test::TempFolder folder;
  const std::string key = "[HKLM\\HARDWARE\\DEVICEMAP\\SERIALCOMM]\n";
  struct Case {
    const char* what;
    std::string path;
    std::string error;  // what follows "PATH: "; "" when the file is taken
  };
  // A missing file's message goes on with a system reason after "(", so for that case only the
  // start of the message is fixed.
  std::vector<Case> cases = {
      {"a registry text", folder.writeText("good.reg", key + "\"COM1\"=\"COM1\"\n").string(), ""},
      {"a missing file", (folder.path() / "none.reg").string(), "cannot be opened ("},
      {"a folder", folder.path().string(), "is a folder, not a file"},
      {"larger than its bound", folder.writeText("large.reg", std::string(kMaxRegistryFileBytes + 1, ';')).string(),
       "larger than 4 MiB"},
      {"one line too long", folder.writeText("line.reg", key + "\"x\"=\"" + std::string(kMaxRegistryLineChars, 'x') + "\"\n").string(),
       "line 2: longer than 4096 characters"},
  };
#ifndef _WIN32
  // Opening a FIFO for reading waits for a writer, so this case shows that the file is refused by
  // its kind.
  const auto fifo = folder.path() / "fifo.reg";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  cases.push_back({"a FIFO", fifo.string(), "is not a regular file (a FIFO, device or socket); it is not read"});
  // /dev/zero never reaches end of file, so reading it without a bound would not return.
  cases.push_back({"an endless device", "/dev/zero", "is not a regular file (a FIFO, device or socket); it is not read"});
  // The guard lives to the end of the block, so it covers every case in the loop below.
  const tavrik::test::HangGuard guard;
#endif
  for (const Case& c : cases) {
    std::string error;
    const auto registry = loadRegistryFile(c.path, &error);
    // A file is taken exactly when its case expects no error text.
    EXPECT_EQ(registry.has_value(), c.error.empty()) << c.what;
    if (!c.error.empty()) {
      // rfind with position 0 can only match at the start, so this checks that the error begins
      // with "PATH: " and the expected words, and lets a system reason follow.
      EXPECT_EQ(error.rfind(c.path + ": " + c.error, 0), 0u) << c.what << ": " << error;
    }
  }
}

// Tens of thousands of values in one key load in a moment (they took
// minutes when each insert searched the key).
TEST(RegistryFile, ManyValuesInOneKeyAllLoad) {
  std::string text = "[HKLM\\HARDWARE\\DEVICEMAP\\SERIALCOMM]\n";
  // Names run v0 to v59999, each holding i % 10; for example, v12345 holds 5.
  for (int i = 0; i < 60000; ++i) text += "\"v" + std::to_string(i) + "\"=dword:" + std::to_string(i % 10) + "\n";
  // "V59999" differs from the last name only in case, so the count must stay 60000 and that value
  // must read 7.
  text += "\"V59999\"=dword:7\n";  // the same name in another case replaces the value
  std::string error;
  const auto registry = parse(text, &error);
  ASSERT_TRUE(registry) << error;
  const auto key = registry->openKey("HARDWARE\\DEVICEMAP\\SERIALCOMM");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->readU32("v12345"), 5u);
  EXPECT_EQ(key->readU32("v59999"), 7u);
  // Index 60000 is one past the last of 60000 values, so the replacing line added no value of its
  // own.
  EXPECT_EQ(key->enumValue(60000, 64, 64).status, EnumeratedValue::Status::kEnd);
}

// The sample is read from the source tree, so this test checks the shipped file against what
// QueryComPort reports for five port numbers.
TEST(RegistryFile, TheShippedSampleMapsThreePorts) {
  std::string error;
  const auto registry = loadRegistryFile(TAVRIK_SOURCE_DIR "/docs/com-mapping-sample.reg", &error);
  ASSERT_TRUE(registry) << error;
  test::FakeServiceManager driver;
  // The fake is set to report the driver's device as open for every query below.
  driver.deviceOpen = true;
  PortValues values;
  // Only this query asks for the port's values; the others pass nullptr and check only the status.
  EXPECT_EQ(QueryComPort(driver, *registry, 3, &values), PORT_MAPPED);
  EXPECT_EQ(values.ip, 0x1401A8C0u);
  EXPECT_EQ(QueryComPort(driver, *registry, 7, nullptr), PORT_DISABLED);
  EXPECT_EQ(QueryComPort(driver, *registry, 12, nullptr), PORT_MAPPED);
  EXPECT_EQ(QueryComPort(driver, *registry, 1, nullptr), PORT_IN_USE);
  EXPECT_EQ(QueryComPort(driver, *registry, 2, nullptr), PORT_FREE);
}

}  // namespace
}  // namespace tavrik::comports
