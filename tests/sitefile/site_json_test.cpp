// The site file's JSON form: a written document reads back whole, and a
// broken one is refused with the place named, one broken field per case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <nlohmann/json.hpp>

#include "sitefile/site_json.h"

namespace tavrik::site::test {
namespace {

using nlohmann::json;

// A Pavo-DMX8 record: type 0x90000008 little-endian, key bytes, MAC,
// 10.7.0.4, name "Rig-4", universe bytes, description "Stage left".
SummaryInfo pavo8() {
  // The key the writer puts in the JSON for this record is the hex of its first twelve bytes, as
  // the round-trip test checks against "080000905a04025456000004".
  Bytes bytes(88, 0);
  const std::uint8_t head[] = {0x08, 0x00, 0x00, 0x90, 0x5A, 0x04, 0x02, 0x54, 0x56, 0x00, 0x00, 0x04,
                               0x0A, 0x07, 0x00, 0x04, 'R',  'i',  'g',  '-',  '4'};
  std::copy(std::begin(head), std::end(head), bytes.begin());
  bytes[48] = 0x01;
  bytes[49] = 0x23;
  bytes[51] = 8;
  const std::string description = "Stage left";
  std::copy(description.begin(), description.end(), bytes.begin() + 56);
  return SummaryInfo::fromBytes(bytes);
}

// Two devices of one type. The first carries everything a settings entry can hold, including the
// error of a block that did not answer. The second has no interface and no settings at all.
SiteDocument sample() {
  SiteDocument doc;
  doc.created = "2026-12-13T21:05:00Z";
  SavedSettings settings;
  settings.error = "ports3: no answer";
  settings.info = {{"firmware_version", "V1.0.3"}};
  settings.values = {{"basic.device_name", "Rig-4", true}, {"nodeA.port1.universe", "291", false}};
  // The block sizes are the ones the reader demands for this type; the "block size" case shows
  // ports1 must be 52 bytes.
  settings.blocks = {{"network", Bytes(88, 0xA5)}, {"ports1", Bytes(52, 0x3C)}};
  doc.devices.push_back({pavo8(), "2026-12-13T21:04:58Z", "127.0.0.1", settings});
  SummaryInfo other = pavo8();
  // Changes the MAC's last byte to 05, so the two entries are distinct and the sample is valid;
  // the duplicate cases undo exactly this.
  other.bytes[11] = 0x05;
  doc.devices.push_back({other, "2026-12-13T21:04:59Z", "", std::nullopt});
  return doc;
}

TEST(SiteJson, WrittenDocumentReadsBackWhole) {
  const SiteDocument doc = sample();
  // The document goes through its text form and back, so every field checked below must survive
  // both toJson and parseSite.
  const ParsedSite parsed = parseSite(toJson(doc));
  ASSERT_TRUE(parsed.ok) << parsed.error;
  const SiteDocument& back = parsed.document;
  EXPECT_EQ(back.created, doc.created);
  ASSERT_EQ(back.devices.size(), 2u);
  EXPECT_EQ(back.devices[0].record.bytes, doc.devices[0].record.bytes);
  EXPECT_EQ(back.devices[0].found, "2026-12-13T21:04:58Z");
  EXPECT_EQ(back.devices[0].interface, "127.0.0.1");
  ASSERT_TRUE(back.devices[0].settings);
  EXPECT_EQ(back.devices[0].settings->error, "ports3: no answer");
  EXPECT_EQ(back.devices[0].settings->blocks, doc.devices[0].settings->blocks);
  // The second value is the disabled one, so this and the next check show that a false enabled
  // flag is kept, not defaulted.
  EXPECT_EQ(back.devices[0].settings->values[1].value, "291");
  EXPECT_FALSE(back.devices[0].settings->values[1].enabled);
  EXPECT_EQ(back.devices[0].settings->info.at("firmware_version"), "V1.0.3");
  // A device saved without settings reads back with none, not with an empty settings object.
  EXPECT_FALSE(back.devices[1].settings);
  // The readable fields are there for people.
  const json j = json::parse(toJson(doc));
  EXPECT_EQ(j["devices"][0]["mac"], "02:54:56:00:00:04");
  EXPECT_EQ(j["devices"][0]["model"], "Pavo-DMX8");
  EXPECT_EQ(j["devices"][0]["name"], "Rig-4");
  // mac, model, name and key are derived from the record; the "key mismatch" case shows the reader
  // checks the key against the record.
  EXPECT_EQ(j["devices"][0]["key"], "080000905a04025456000004");
}

// One way to break a valid file in one place, and the exact message the reader must give for it.
struct Broken {
  const char* what;
  std::function<void(json&)> breakIt;
  const char* error;
};

// Each message names the place as a path such as devices[0].settings.blocks.network. A name
// holding control characters is written quoted with JSON escapes, so the message carries none of
// them; a plain name such as v stays bare. A number too large for an integer in format still gets
// the format message. The text "1" is not taken as version 1. An odd-length hex text gets the same
// "not hex" as a bad digit. A block belonging to another device type is refused even when it is
// well formed.
const Broken kBroken[] = {
    {"format", [](json& j) { j["format"] = "fleet"; }, "format: not \"tavrik-site\""},
    {"format a number", [](json& j) { j["format"] = 22222222222222222222.0; }, "format: not \"tavrik-site\""},
    {"newer version", [](json& j) { j["version"] = 2; }, "version: 2 is not the version this program reads (1)"},
    {"version text", [](json& j) { j["version"] = "1"; }, "version: missing or not a whole number"},
    {"no devices", [](json& j) { j.erase("devices"); }, "devices: missing or not a list"},
    {"device not object", [](json& j) { j["devices"][1] = 7; }, "devices[1]: not an object"},
    {"record missing", [](json& j) { j["devices"][1].erase("record"); }, "devices[1].record: missing"},
    {"record not hex", [](json& j) { j["devices"][0]["record"] = "xyz0"; }, "devices[0].record: not hex"},
    {"record short", [](json& j) { j["devices"][0]["record"] = "0a0b"; },
     "devices[0].record: 2 bytes, a device record has 88"},
    {"key mismatch", [](json& j) { j["devices"][0]["key"] = "080000905a04025456000009"; },
     "devices[0].key: does not match the record"},
    {"interface", [](json& j) { j["devices"][0]["interface"] = "eth0; rm -rf /"; },
     "devices[0].interface: not an IPv4 address"},
    {"block not hex", [](json& j) { j["devices"][0]["settings"]["blocks"]["network"] = "zz"; },
     "devices[0].settings.blocks.network: not hex"},
    {"block odd", [](json& j) { j["devices"][0]["settings"]["blocks"]["network"] = "abc"; },
     "devices[0].settings.blocks.network: not hex"},
    {"block size", [](json& j) { j["devices"][0]["settings"]["blocks"]["ports1"] = "00ff"; },
     "devices[0].settings.blocks.ports1: 2 bytes, the block has 52"},
    {"block of another family", [](json& j) { j["devices"][0]["settings"]["blocks"]["wireless"] = "00"; },
     "devices[0].settings.blocks.wireless: this device type has no such block"},
    {"values not list", [](json& j) { j["devices"][0]["settings"]["values"] = "x"; },
     "devices[0].settings.values: not a list"},
    {"value name", [](json& j) { j["devices"][0]["settings"]["values"][1]["name"] = 5; },
     "devices[0].settings.values[1].name: not a text"},
    {"enabled", [](json& j) { j["devices"][0]["settings"]["values"][0]["enabled"] = "yes"; },
     "devices[0].settings.values[0].enabled: not true or false"},
    {"secrets", [](json& j) { j["devices"][0]["settings"]["secrets"] = 1; },
     "devices[0].settings.secrets: not true or false"},
    {"duplicate", [](json& j) { j["devices"][1]["record"] = j["devices"][0]["record"]; j["devices"][1].erase("key"); },
     "devices[1]: MAC 02:54:56:00:00:04 is named twice (devices[0] too)"},
    {"one MAC under two types",
     [](json& j) {
       // The record text is hex, so its second character is the low digit of byte 0, and the copy
       // differs only in type.
       std::string record = j["devices"][0]["record"];
       record[1] = '9';  // type 0x90000009
       j["devices"][1]["record"] = record;
       // Without the key, the key check cannot refuse first; that the reader goes on shows the key
       // is optional, and the MAC is found twice even under different types.
       j["devices"][1].erase("key");
     },
     "devices[1]: MAC 02:54:56:00:00:04 is named twice (devices[0] too)"},
    {"a key name that speaks to the terminal",
     [](json& j) { j["devices"][0]["settings"]["blocks"]["\x1b]0;owned\x07\xc2\x9b"] = "00"; },
     "devices[0].settings.blocks.\"\\u001b]0;owned\\u0007\\u009b\": this device type has no such block"},
    {"an info name with a line break", [](json& j) { j["devices"][0]["settings"]["info"]["a\nb"] = 1; },
     "devices[0].settings.info.\"a\\nb\": not a text"},
    {"info value a list", [](json& j) { j["devices"][0]["settings"]["info"]["v"] = json::array({1, 2}); },
     "devices[0].settings.info.v: not a text"},
    {"too many values",
     [](json& j) { j["devices"][0]["settings"]["values"] = json::array(); for (std::size_t i = 0; i < 2000; ++i) j["devices"][0]["settings"]["values"].push_back(json::object()); },
     "devices[0].settings.values: more than 1024"},
    {"long text", [](json& j) { j["devices"][0]["found"] = std::string(5000, 'x'); }, "devices[0].found: too long"},
};

// Each case starts again from a fresh copy of the valid file, so exactly one thing is broken and
// the expected message is the only one possible.
TEST(SiteJson, BrokenFilesAreRefusedWithThePlace) {
  const json valid = json::parse(toJson(sample()));
  for (const Broken& b : kBroken) {
    SCOPED_TRACE(b.what);
    // Copies the parsed form, so a case that erases or replaces a field cannot leak into the next
    // one.
    json j = valid;
    b.breakIt(j);
    const ParsedSite parsed = parseSite(j.dump());
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.error, b.error);
  }
}

// The order of the checks shows here. The hundred nested brackets are valid JSON, yet the depth
// limit answers before the object check. The text of spaces alone would not parse, yet its size is
// refused first.
TEST(SiteJson, HostileShapesAreRefusedBeforeUse) {
  const std::pair<std::string, std::string> cases[] = {
      {"{\"format\": ", "not JSON"},
      {std::string(100, '[') + std::string(100, ']'), "nested deeper than 16 levels"},
      {"[1, 2]", "not a site file (a JSON object)"},
      {std::string(kMaxFileBytes + 1, ' '), "larger than 32 MiB"},
  };
  for (const auto& [text, error] : cases) {
    const ParsedSite parsed = parseSite(text);
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.error, error);
  }
}

// Fields the reader does not know are dropped as the file is parsed, not
// kept in memory: a file of many empty items in one takes no more than its
// own size, and the document is the same as without them.
TEST(SiteJson, UnknownFieldsAreDroppedWhileParsing) {
  // The unknown fields go in at three levels, the top, a device and a value, each holding 100000
  // empty lists.
  json j = json::parse(toJson(sample()));
  json filler = json::array();
  for (int i = 0; i < 100000; ++i) filler.push_back(json::array());
  j["comment"] = filler;
  j["devices"][0]["notes"] = filler;
  j["devices"][0]["settings"]["values"][0]["why"] = filler;
  const ParsedSite parsed = parseSite(j.dump());
  ASSERT_TRUE(parsed.ok) << parsed.error;
  // The parsed document writes out exactly as the sample, so none of the unknown fields was kept.
  EXPECT_EQ(toJson(parsed.document), toJson(sample()));
}

TEST(SiteJson, FilesAreWrittenWholeAndReadWithTheirPath) {
  const auto dir = std::filesystem::temp_directory_path() / "tavrik_site_json_test";
  // Clears what an earlier run may have left, so the file count below starts from an empty folder.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "site.json").string();
  // An empty text means the write succeeded; any other text is the error.
  ASSERT_EQ(writeSiteFile(path, toJson(sample()), true), "");
#ifndef _WIN32  // Windows keeps no owner/group/others bits: the file takes its folder's access rights
  const auto perms = std::filesystem::status(path).permissions();
  // Others must not be able to read the written file.
  EXPECT_EQ(perms & std::filesystem::perms::others_read, std::filesystem::perms::none);
#endif
  // The folder holds only site.json, so no temporary file from the write was left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // no temporary file is left
  EXPECT_TRUE(readSiteFile(path).ok);
  // rfind from position 0 tests for a prefix: the path and ": cannot be opened (" must lead, while
  // the reason given by the system may vary.
  EXPECT_EQ(readSiteFile((dir / "none.json").string()).error.rfind((dir / "none.json").string() + ": cannot be opened (", 0),
            0u);
  EXPECT_EQ(readSiteFile(dir.string()).error, dir.string() + ": is a folder, not a file");
#ifndef _WIN32
  const auto fifo = dir / "fifo.json";
  // A FIFO with no writer would block any open or read, so the reader must refuse it by its type
  // before reading it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  alarm(60);  // a read that blocks ends the test program instead of hanging it
  EXPECT_EQ(readSiteFile(fifo.string()).error,
            fifo.string() + ": is not a regular file (a FIFO, device or socket); it is not read");
  // Cancels the pending alarm, so it cannot end the program during a later test.
  alarm(0);
#endif
  // A file that cannot be written leaves no trace and says so.
  EXPECT_NE(writeSiteFile((dir / "missing" / "site.json").string(), "{}", false), "");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tavrik::site::test
