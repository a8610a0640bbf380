// search and query end to end against a simulated fleet on loopback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "cli_fixture.h"
#include "core/bytes.h"
#include "core/catalogue.h"

namespace tavrik::cli::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Splits the CLI's output with getline, so a trailing newline gives no empty last element. The row
// counts the tests assert depend on this.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// The MAC is 02:00:00:00:00 followed by macLast, and the name is "dev" plus macLast. Giving each
// device a distinct macLast keeps the five rows of the search table apart.
sim::SimDevice deviceAt(std::uint32_t typeCode, std::uint8_t macLast, const std::string& ip) {
  sim::DeviceIdentity id;
  id.typeCode = typeCode;
  const std::uint8_t mac[6] = {0x02, 0x00, 0x00, 0x00, 0x00, macLast};
  std::copy(std::begin(mac), std::end(mac), id.mac);
  parseIpv4(ip, id.ip);
  id.name = "dev" + std::to_string(macLast);
  return sim::SimDevice::fromIdentity(id);
}

TEST_F(CliTest, SearchTableIsSortedByAddressLastNumberFirstAndCounted) {
  sim::Fleet fleet;
  fleet.devices = {deviceAt(0x90000004, 1, "192.168.1.2"), deviceAt(0x90000004, 2, "1.2.3.200"),
                   deviceAt(0x90000004, 3, "192.168.2.1"), deviceAt(0x90000004, 4, "10.0.0.3"),
                   deviceAt(0x90000004, 5, "1.2.3.100")};
  startWith(std::move(fleet));

  const CliRun r = run({"search", "--seconds", "1"});

  ASSERT_EQ(r.status, 0) << r.err;
  const auto rows = lines(r.out);
  // Seven rows: the header, one row per device and the closing count line.
  ASSERT_EQ(rows.size(), 7u) << r.out;
  EXPECT_THAT(rows[0], ::testing::MatchesRegex(
                           "No\\. +Device Type +MAC +IP Address +Name +Universe +Uni_count +Description"));
  std::vector<std::string> ips;
  for (std::size_t i = 1; i <= 5; ++i) {
    std::istringstream row(rows[i]);
    std::string number, model, mac, ip;
    // Reads only the first four whitespace-separated fields, so the model text must be a single
    // token for ip to land in the fourth field.
    row >> number >> model >> mac >> ip;
    EXPECT_EQ(number, std::to_string(i));
    EXPECT_EQ(model, "Pavo-DMX4");
    ips.push_back(ip);
  }
  EXPECT_THAT(ips, ElementsAre("192.168.2.1", "192.168.1.2", "10.0.0.3", "1.2.3.100", "1.2.3.200"));
  // The closing line is compared verbatim, wording included.
  EXPECT_EQ(rows[6], "5 Device(s) is Finded.");
  // Columns line up: every row starts its MAC where the header's MAC starts.
  const std::size_t macColumn = rows[0].find("MAC");
  // The prefix 02:00:00:00:00:0 matches every MAC built by deviceAt for macLast 1 to 5. So find
  // returns the column where that row's MAC begins.
  for (std::size_t i = 1; i <= 5; ++i) EXPECT_EQ(rows[i].find("02:00:00:00:00:0"), macColumn) << rows[i];
}

// The expected set is every catalogue type plus 0x12345678. Since list.size() must equal the set's
// size, the default fleet must hold exactly one device of each such type.
TEST_F(CliTest, SearchJsonListsEveryCatalogueModelAndTheUnknownOne) {
  const CliRun r = run({"search", "--seconds", "1", "--json"});

  ASSERT_EQ(r.status, 0) << r.err;
  const auto list = nlohmann::json::parse(r.out);
  ASSERT_TRUE(list.is_array());
  std::set<std::string> types;
  for (const auto& device : list) types.insert(device.at("type").get<std::string>());
  std::set<std::string> expected = {"0x12345678"};
  for (const CatalogueEntry& e : typeCatalogue()) {
    char text[11];
    // Formats the type the way the JSON gives it: 0x and eight upper-case hex digits. That is ten
    // characters plus the terminating zero, filling text[11].
    std::snprintf(text, sizeof text, "0x%08X", e.typeCode);
    expected.insert(text);
  }
  EXPECT_EQ(types, expected);
  EXPECT_EQ(list.size(), expected.size());

  std::uint32_t previous = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].at("no"), i + 1);
    std::uint8_t ip[4];
    ASSERT_TRUE(parseIpv4(list[i].at("ip"), ip));
    const std::uint32_t sortKey = getU32LE(ip, 0);
    EXPECT_LE(previous, sortKey) << "row " << i + 1 << " out of order";
    previous = sortKey;
  }

  const std::size_t dmx8 = deviceOfType(0x90000008);
  const auto it = std::find_if(list.begin(), list.end(), [](const auto& d) { return d.at("type") == "0x90000008"; });
  ASSERT_NE(it, list.end());
  EXPECT_EQ(it->at("model"), "Pavo-DMX8");
  EXPECT_EQ(it->at("mac"), sim_->record(dmx8).macText());
  EXPECT_EQ(it->at("key"), "080000905a04025456000004");
  // The universe object is compared as a whole, so a missing or extra field fails as well as a
  // wrong value.
  EXPECT_EQ(it->at("universe"),
            nlohmann::json({{"number", 52}, {"net", 0}, {"subnet", 3}, {"universe", 3}, {"text", "52 ( 00-3-3 )"}}));
  EXPECT_EQ(it->at("uni_count"), 4);
  const auto unknown = std::find_if(list.begin(), list.end(), [](const auto& d) { return d.at("type") == "0x12345678"; });
  ASSERT_NE(unknown, list.end());
  // A type outside the catalogue still gets a row, with an empty model text.
  EXPECT_EQ(unknown->at("model"), "");
}

TEST_F(CliTest, QueryByKeySendsOneDeviceQueryAndPrintsTheRecord) {
  const std::size_t i = deviceOfType(0xA0000002);
  const CliRun r = run({"query", "--key", sim_->record(i).keyHex(), "--json"});

  ASSERT_EQ(r.status, 0) << r.err;
  const auto list = nlohmann::json::parse(r.out);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].at("model"), "RILL-DMX-STRIP");
  EXPECT_EQ(list[0].at("mac"), sim_->record(i).macText());
  const auto requests = sim_->requests();
  ASSERT_GE(requests.size(), 1u);
  // Querying by key goes straight to opcode 2, with no search request before it. The key in the
  // first request must be the device's own.
  EXPECT_EQ(requests[0].opcode, 2);
  EXPECT_EQ(requests[0].bytes.size(), 24u);
  EXPECT_EQ(requests[0].key, sim_->key(i));
}

TEST_F(CliTest, QueryByKeyAcceptsUpperCaseHex) {
  std::string key = sim_->record(0).keyHex();
  // Upper-cases the whole hex key to show the key parser ignores case.
  std::transform(key.begin(), key.end(), key.begin(), ::toupper);
  const CliRun r = run({"query", "--key", key});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr(sim_->record(0).macText()));
}

TEST_F(CliTest, QueryByMacSearchesFirstAndAcceptsLowerCaseAndDashes) {
  const std::size_t i = deviceOfType(0x80000009);
  std::string mac = sim_->record(i).macText();
  std::transform(mac.begin(), mac.end(), mac.begin(), ::tolower);
  std::replace(mac.begin(), mac.end(), ':', '-');

  const CliRun r = run({"query", "--mac", mac, "--seconds", "1"});

  ASSERT_EQ(r.status, 0) << r.err;
  const auto rows = lines(r.out);
  // Two rows, a header and the one device, with no count line as the search table has.
  ASSERT_EQ(rows.size(), 2u) << r.out;
  EXPECT_THAT(rows[1], HasSubstr("Gannet8-Strip"));
  EXPECT_THAT(rows[1], HasSubstr(sim_->record(i).macText()));
  const auto requests = sim_->requests();
  ASSERT_FALSE(requests.empty());
  // Querying by MAC first sends a search (opcode 1). The last request is the keyed query (opcode
  // 2) to the device the search found.
  EXPECT_EQ(requests.front().opcode, 1);
  EXPECT_EQ(requests.back().opcode, 2);
  EXPECT_EQ(requests.back().key, sim_->key(i));
}

TEST_F(CliTest, MacThatNoDeviceHasEndsWithStatusOne) {
  // An unmatched MAC gives status 1, the message on stderr and nothing on stdout.
  const CliRun r = run({"query", "--mac", "02:99:99:99:99:99", "--seconds", "1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("no device with MAC 02:99:99:99:99:99"));
  EXPECT_EQ(r.out, "");
}

TEST_F(CliTest, SilentDeviceEndsWithStatusOneAndAMessage) {
  const std::size_t i = deviceOfType(0x90000001);
  sim_->setFaults(i, {.silent = true});

  const CliRun r = run({"query", "--key", sim_->record(i).keyHex()});

  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "tavrik-cli: device " + sim_->record(i).keyHex() + " did not answer\n");
  EXPECT_EQ(sim_->requests().size(), 4u);  // sent at 0, 1, 2 and 3 s of the 4 s time-out
}

TEST_F(CliTest, SearchPortThatIsTakenIsReportedAsAFailure) {
  // Binding port 0 takes a free port. Holder keeps it bound until the test ends, so the CLI's own
  // bind to that port as its search port fails.
  auto holder = systemSocketLayer().openUdp("127.0.0.1", 0);
  ASSERT_TRUE(holder);
  const std::string port = std::to_string(holder->localEndpoint().port);
  // Points the CLI at the simulator on loopback with every option given, so the held port as
  // search port is the only obstacle.
  const CliRun r = runWith({"--interface", "127.0.0.1", "--broadcast", "127.0.0.1", "--device-port",
                            std::to_string(sim_->port()), "--search-port", port, "search", "--seconds", "1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("Can not create Search Socket!\n"));
  // The simulator saw no request, so the CLI gives up before sending anything.
  EXPECT_TRUE(sim_->requests().empty());
}

}  // namespace
}  // namespace tavrik::cli::test
