// Device texts on the command line: a hostile name can neither add a line
// or a row to the plain output nor reach the terminal as an escape; what
// `show` and `show --json` print writes the same bytes back through `set`.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "settings/device_text.h"
#include "cli_fixture.h"

namespace tavrik::cli::test {
namespace {

using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kPavo4 = 0x90000004;
const std::string kForgedLine = "X\nbasic.ip_type=Custom IP";

struct TextCase {
  std::string bytes;  // as the device holds them
  std::string shown;  // in a table
  std::string value;  // on a `show` line
};

const TextCase kTexts[] = {
    {"Stage Left", "Stage Left", "Stage Left"},
    {kForgedLine, "X\\nbasic.ip_type=Custom IP", "\"X\\nbasic.ip_type=Custom IP\""},
    {"\x1b[2J\r\t", "\\x1B[2J\\r\\t", "\"\\x1B[2J\\r\\t\""},
    {"C1 \x9b" "31m", "C1 \\x9B31m", "\"C1 \\x9B31m\""},
    {"\x7f", "\\x7F", "\"\\x7F\""},
    {"back\\slash", "back\\\\slash", "\"back\\\\slash\""},
    {"\"quoted\"", "\"quoted\"", "\"\\\"quoted\\\"\""},
    {"in \"quotes\"", "in \"quotes\"", "in \"quotes\""},
    {"B\xfchne \xa9", "B\xc3\xbchne \xc2\xa9", "B\xc3\xbchne \xc2\xa9"},  // Latin-1 shown as UTF-8
};

TEST(DeviceText, EscapesControlsAndRoundTripsEveryForm) {
  for (const TextCase& c : kTexts) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(escapedDeviceText(c.bytes), c.shown);
    EXPECT_EQ(quotedDeviceText(c.bytes), c.value);
    std::string problem;
    EXPECT_EQ(deviceTextFromTyped(c.value, &problem), c.bytes) << problem;
    EXPECT_EQ(deviceTextFromTyped(jsonDeviceText(c.bytes), &problem), c.bytes) << "the JSON form";
  }
}

TEST(DeviceText, RefusesWhatCannotBeDeviceBytes) {
  const struct {
    std::string typed;
    std::string problem;
  } cases[] = {
      {"\xe4\xb8\xad\xe6\x96\x87", "only single-byte (Latin-1) characters"},
      {"\"\\u263A\"", "unknown escape \\u"},
      {"\"\\x4\"", "\\x needs two hex digits"},
      {"\"end\\\"", "unknown escape \\"},
      {"\xfc" "ber", "is not UTF-8 text"},
      {"\xc1\x81", "is not UTF-8 text"},  // an overlong 'A'
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(deviceTextFromTyped(c.typed, &problem)) << c.typed;
    EXPECT_THAT(problem, HasSubstr(c.problem)) << c.typed;
  }
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

class HostileNames : public CliTest {
 protected:
  void SetUp() override {
    sim::DeviceIdentity id;
    id.typeCode = kPavo4;
    const std::uint8_t mac[6] = {0x02, 0x54, 0x56, 0x00, 0x00, 0x42};
    std::copy(std::begin(mac), std::end(mac), id.mac);
    id.ip[0] = 10;
    id.ip[3] = 42;
    id.name = kForgedLine;
    id.description = "\x1b]0;owned\x07";
    sim::Fleet fleet;
    fleet.devices = {sim::SimDevice::fromIdentity(id)};
    startWith(std::move(fleet));
    key_ = sim_->record(0).keyHex();
  }

  std::string storedName() const {
    const auto block = sim_->block(0, OP_READ_NETWORK);
    std::string name;
    for (std::size_t i = 0; i < 32 && (*block)[i] != 0; ++i) name.push_back(static_cast<char>((*block)[i]));
    return name;
  }

  // Sets the name through `set` and returns the bytes the device then holds.
  std::string setName(const std::string& typed) {
    const CliRun r = run({"set", "--key", key_, "basic.device_name=" + typed});
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    return storedName();
  }

  std::string key_;
};

TEST_F(HostileNames, PlainOutputKeepsOneLinePerRowAndSettingAndNoEscapes) {
  const CliRun search = run({"search", "--seconds", "1"});
  ASSERT_EQ(search.status, 0) << search.err;
  EXPECT_EQ(lines(search.out).size(), 3u) << search.out;  // header, one row, the count
  EXPECT_THAT(search.out, HasSubstr("X\\nbasic.ip_type=Custom IP"));
  EXPECT_THAT(search.out, HasSubstr("\\x1B]0;owned\\x07"));

  const CliRun show = run({"show", "--key", key_});
  ASSERT_EQ(show.status, 0) << show.err;
  EXPECT_THAT(show.out, HasSubstr("\nbasic.device_name=\"X\\nbasic.ip_type=Custom IP\"\n"));
  // Every line starts with a setting's name: no device text began a line of its own.
  const auto startsWithName = [](const std::string& line) {
    const std::size_t eq = line.find('=');
    return eq != std::string::npos && eq > 0 &&
           line.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.") == eq;
  };
  for (const std::string& line : lines(show.out)) EXPECT_TRUE(startsWithName(line)) << line;

  for (const CliRun& r : {search, show, run({"query", "--key", key_})}) {
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(r.out.find('\x07'), std::string::npos);
  }
}

// Whatever the name holds, the `show` line and the JSON value given back to
// `set` write exactly the bytes the device held.
TEST_F(HostileNames, ShowAndJsonValuesWriteTheSameBytesBack) {
  for (const TextCase& c : kTexts) {
    SCOPED_TRACE(c.value);
    ASSERT_EQ(setName(c.value), c.bytes);

    const CliRun show = run({"show", "--key", key_});
    std::string shownValue;
    for (const std::string& line : lines(show.out))
      if (line.rfind("basic.device_name=", 0) == 0) shownValue = line.substr(18);
    ASSERT_EQ(setName("placeholder"), "placeholder");
    EXPECT_EQ(setName(shownValue), c.bytes);

    const auto doc = nlohmann::json::parse(run({"show", "--key", key_, "--json"}).out);
    std::string jsonValue;
    for (const auto& v : doc.at("values"))
      if (v.at("name") == "basic.device_name") jsonValue = v.at("value").get<std::string>();
    ASSERT_EQ(setName("placeholder"), "placeholder");
    EXPECT_EQ(setName(jsonValue), c.bytes);
  }
}

TEST_F(HostileNames, ANameBeyondLatin1IsRefusedAndNothingIsSent) {
  sim_->clearRequests();
  const CliRun r = run({"set", "--key", key_, "basic.device_name=\xe4\xb8\xad\xe6\x96\x87"});
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, HasSubstr("basic.device_name: only single-byte (Latin-1) characters"));
  EXPECT_TRUE(sim_->requests().empty());
  EXPECT_EQ(storedName(), kForgedLine);
}

}  // namespace
}  // namespace tavrik::cli::test
