// Reading a registry sample: the values it sets, the lines it refuses.
#include <gtest/gtest.h>

#include <sstream>

#include "comports/port_query.h"
#include "comports/registry_file.h"
#include "fake_driver.h"

namespace tavrik::comports {
namespace {

std::optional<MemoryRegistry> parse(const std::string& text, std::string* error) {
  std::istringstream in(text);
  return parseRegistryText(in, error);
}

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
  const auto a = registry->openKey("system\\a");  // keys compare without case
  ASSERT_TRUE(a);
  EXPECT_EQ(a->readU32("ip"), 0x1401A8C0u);
  EXPECT_EQ(a->readU32("PORT"), 7u);
  const auto list = registry->openKey("HARDWARE\\List");
  ASSERT_TRUE(list);
  const EnumeratedValue first = list->enumValue(0, 63, 63);
  EXPECT_EQ(first.name, "\\Device\\Serial0");
  EXPECT_EQ(first.data, "COM1");
  EXPECT_EQ(list->enumValue(1, 63, 63).data, "say \"hi\"");
  EXPECT_EQ(list->enumValue(2, 63, 63).status, EnumeratedValue::Status::kEnd);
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
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parse(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(RegistryFile, AMissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(loadRegistryFile("/nonexistent/sample.reg", &error));
  EXPECT_EQ(error, "cannot read /nonexistent/sample.reg");
}

TEST(RegistryFile, TheShippedSampleMapsThreePorts) {
  std::string error;
  const auto registry = loadRegistryFile(TAVRIK_SOURCE_DIR "/docs/com-mapping-sample.reg", &error);
  ASSERT_TRUE(registry) << error;
  test::FakeServiceManager driver;
  driver.deviceOpen = true;
  PortValues values;
  EXPECT_EQ(QueryComPort(driver, *registry, 3, &values), PORT_MAPPED);
  EXPECT_EQ(values.ip, 0x1401A8C0u);
  EXPECT_EQ(QueryComPort(driver, *registry, 7, nullptr), PORT_DISABLED);
  EXPECT_EQ(QueryComPort(driver, *registry, 12, nullptr), PORT_MAPPED);
  EXPECT_EQ(QueryComPort(driver, *registry, 1, nullptr), PORT_IN_USE);
  EXPECT_EQ(QueryComPort(driver, *registry, 2, nullptr), PORT_FREE);
}

}  // namespace
}  // namespace tavrik::comports
