#include "cli/record_output.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "core/catalogue.h"
#include "core/golden_record.h"
#include "settings/device_text.h"

namespace tavrik::cli {
namespace {

SummaryInfo goldenRecord() { return SummaryInfo::fromBytes(test::kGoldenRecord); }

std::string json(const std::vector<SummaryInfo>& records) {
  std::ostringstream out;
  printRecordJson(out, records);
  return out.str();
}

// The document's exact layout, with a name that needs escaping.
TEST(RecordOutput, JsonKeepsItsLayoutAndEscapesDeviceTexts) {
  SummaryInfo record = goldenRecord();
  const char name[] = {'S', '"', '\x1b', '\\', '\xe9'};
  std::copy(std::begin(name), std::end(name), record.bytes.begin() + record::kName);
  std::fill(record.bytes.begin() + record::kName + sizeof name, record.bytes.begin() + record::kName + 10, 0);
  const std::string expected =
      "[\n"
      "  {\n"
      "    \"no\": 1,\n"
      "    \"type\": \"0x90000008\",\n"
      "    \"model\": \"" + modelName(0x90000008) + "\",\n"
      "    \"mac\": \"00:1A:2B:3C:4D:5E\",\n"
      "    \"ip\": \"192.168.1.20\",\n"
      "    \"name\": \"S\\\"\\u001b\\\\\xc3\xa9\",\n"
      "    \"universe\": {\"number\": 292, \"net\": 1, \"subnet\": 2, \"universe\": 3, \"text\": \"292 ( 01-2-3 )\"},\n"
      "    \"uni_count\": 4,\n"
      "    \"description\": \"Truss 3 DMX\",\n"
      "    \"key\": \"080000905a17001a2b3c4d5e\"\n"
      "  }\n"
      "]\n";
  EXPECT_EQ(json({record}), expected);
  EXPECT_EQ(json({}), "[]\n");
}

// Records are written piece by piece beside documents nlohmann writes: each
// string value must come out byte for byte as its dump() gives it. Every
// byte a device text can hold, alone and between others, and the quoted
// form of a text that looks quoted.
TEST(RecordOutput, JsonStringsMatchTheLibrarysEscaping) {
  std::vector<std::string> texts = {"", "plain", "\"quoted\"", "a\\b", "\x7f\x7f", "tab\there"};
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    texts.push_back(jsonDeviceText(one));
    texts.push_back(jsonDeviceText("x" + one + "y\"" + one));
    texts.push_back(jsonDeviceText("\"" + one + "\""));
  }
  for (const std::string& text : texts) {
    std::string written = "[";
    appendJsonString(written, text);
    EXPECT_EQ(written, "[" + nlohmann::json(text).dump()) << "text of " << text.size() << " bytes";
  }
}

// A list long enough to be written in several pieces is still one document
// with every record once, in order.
TEST(RecordOutput, LongListsAreOneDocumentAndOneTable) {
  std::vector<SummaryInfo> records;
  for (int i = 0; i < 1000; ++i) {
    SummaryInfo r = goldenRecord();
    r.bytes[record::kIp + 3] = static_cast<std::uint8_t>(i);
    records.push_back(r);
  }
  const auto list = nlohmann::json::parse(json(records));
  ASSERT_EQ(list.size(), records.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i]["no"], i + 1);
    EXPECT_EQ(list[i]["ip"], records[i].ipText());
  }

  std::ostringstream table;
  printRecordTable(table, records);
  std::istringstream lines(table.str());
  std::string line;
  std::size_t count = 0;
  std::size_t width = 0;
  while (std::getline(lines, line)) {
    if (count == 0) width = line.find("Device Type");
    EXPECT_EQ(line.find(modelName(0x90000008)), count == 0 ? std::string::npos : width) << line;
    ++count;
  }
  EXPECT_EQ(count, records.size() + 1);
}

}  // namespace
}  // namespace tavrik::cli
