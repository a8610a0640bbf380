// What a script relies on: typed show --json, and what it printed given back
// to set changes nothing on any family; names without a device; every
// command's own --help.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "cli/command_help.h"
#include "cli_fixture.h"
#include "core/opcodes.h"
#include "temp_folder.h"

namespace tavrik::cli::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr std::uint32_t kSorrel = 0x11510080;
constexpr std::uint32_t kPavo4 = 0x90000004;

// Fixture for the script-facing checks: adds helpers over CliTest for running show --json,
// snapshotting a device's stored blocks and checking the request log, plus a temporary folder for
// the values files passed to set.
class ScriptInterfaceTest : public CliTest {
 protected:
  std::string keyOf(std::size_t device) { return sim_->record(device).keyHex(); }

  // Runs show --json, adding --show-secrets when asked. A failed run is recorded but does not stop
  // the test. The parse is called with exceptions off, so output that is not JSON comes back as a
  // discarded value; callers that depend on it check is_discarded().
  nlohmann::json showJson(std::size_t device, bool secrets = false) {
    std::vector<std::string> args = {"show", "--key", keyOf(device), "--json"};
    if (secrets) args.push_back("--show-secrets");
    const CliRun shown = run(args);
    EXPECT_EQ(shown.status, 0) << shown.err;
    return nlohmann::json::parse(shown.out, nullptr, false);
  }

  // Snapshot of the network block and the three port blocks. A block the device does not hold
  // stays nullopt, so two snapshots of the same device compare equal only if every block is
  // unchanged, including which ones exist.
  std::map<int, std::optional<sim::Block>> blocksOf(std::size_t device) const {
    std::map<int, std::optional<sim::Block>> blocks;
    for (const Opcode op : {OP_READ_NETWORK, OP_READ_PORTS1, OP_READ_PORTS2, OP_READ_PORTS3})
      blocks[op] = sim_->block(device, op);
    return blocks;
  }

  // Whether the device got a write or an OP_APPLY since the log was cleared.
  bool anythingWritten() const {
    // Counts every opcode from OP_WRITE_NETWORK to OP_WRITE_PORTS3 inclusive as a write, plus
    // OP_APPLY. Reads never count, so a refused set may still read the device and pass this check.
    for (const auto& r : sim_->requests()) {
      if ((r.opcode >= OP_WRITE_NETWORK && r.opcode <= OP_WRITE_PORTS3) || r.opcode == OP_APPLY) return true;
    }
    return false;
  }

  // Holds values.json and bad.json. Each case rewrites the same path, because ofstream truncates
  // the file on open.
  tavrik::test::TempFolder dir_;
};

// Each value of a show --json document as the NAME=VALUE a script would
// make of it: the JSON scalar's own text, a list value's identifier.
std::vector<std::string> assignmentsOf(const nlohmann::json& doc) {
  // Skips disabled values, hidden ones and nulls, so only what set would accept goes back. Strings
  // go in as they are and other scalars through dump(): 40 becomes "nodeA.port1.frame_rate=40",
  // false becomes "nodeA.port1.unicast=false".
  std::vector<std::string> assignments;
  for (const auto& v : doc["values"]) {
    if (!v["enabled"].get<bool>() || v.contains("hidden") || v["value"].is_null()) continue;
    const auto& value = v["value"];
    assignments.push_back(v["name"].get<std::string>() + "=" +
                          (value.is_string() ? value.get<std::string>() : value.dump()));
  }
  return assignments;
}

// The strip pages set some bytes on every Apply on purpose (NodeB's
// addresses from NodeA's, the LYRA's output slot): a device of theirs that
// the workbench never wrote takes them at its first Apply, and only then.
bool firstApplySetsBytes(std::uint32_t typeCode) {
  // Only these three type codes are exempted. The exemption applies only to the file pass below.
  // By the command-line pass the file pass has already applied once, so those devices must then
  // report nothing changed like every other family.
  return typeCode == 0x80000009 || typeCode == 0xA0000001 || typeCode == 0xA0000002;
}

TEST_F(ScriptInterfaceTest, WhatShowJsonPrintsGivenBackToSetChangesNothingOnAnyFamily) {
  // Goes through every simulated device, so a family added to the simulator is covered without
  // changes here.
  for (std::size_t i = 0; i < sim_->deviceCount(); ++i) {
    SCOPED_TRACE(sim_->record(i).macText());
    // As a file...
    const std::string file = (dir_.path() / "values.json").string();
    // The document is written with --show-secrets, indented by two. The request log is cleared
    // only after this show, so anythingWritten sees just the set that follows.
    std::ofstream(file) << showJson(i, true).dump(2);
    sim_->clearRequests();
    const CliRun fromFile = run({"set", "--key", keyOf(i), "--values", file});
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    if (!firstApplySetsBytes(sim_->record(i).typeCode())) {
      EXPECT_EQ(fromFile.out, "nothing changed; nothing written\n");
      EXPECT_FALSE(anythingWritten());
    }

    // ...and as assignments on the command line.
    const auto before = blocksOf(i);
    const nlohmann::json doc = showJson(i, true);
    // Needed because showJson parses without throwing: without it, a failed show would yield an
    // empty assignment list and the test would pass vacuously.
    ASSERT_FALSE(doc.is_discarded());
    std::vector<std::string> args = {"set", "--key", keyOf(i)};
    const auto assignments = assignmentsOf(doc);
    args.insert(args.end(), assignments.begin(), assignments.end());
    sim_->clearRequests();
    const CliRun fromLine = run(args);
    EXPECT_EQ(fromLine.status, 0) << fromLine.err;
    EXPECT_EQ(fromLine.out, "nothing changed; nothing written\n");
    EXPECT_FALSE(anythingWritten());
    // Checks the stored bytes as well as the message, so a write that bypasses the request log
    // would still be caught.
    EXPECT_EQ(blocksOf(i), before);
  }
}

// Compares each value's JSON type as well as its value, because nlohmann's equality treats 0u and
// 0 as equal. The type check is what separates an unsigned number from a signed one, and the
// string "115200" (a list identifier) from the number 115200.
TEST_F(ScriptInterfaceTest, ShowJsonTypesEachKindOfValue) {
  struct Case {
    std::uint32_t typeCode;
    std::string name;
    nlohmann::json value;
  };
  const Case cases[] = {
      {kPavo4, "nodeA.port1.universe", 0u},
      {kPavo4, "nodeA.port1.frame_rate", 40u},
      {kPavo4, "nodeA.port1.unicast", false},
      {kPavo4, "basic.ip_type", "auto_10"},
      {kPavo4, "nodeA.port1.merge", "htp"},
      {kPavo4, "basic.nodeA.mask", "255.0.0.0"},
      {kSorrel, "basic.address_type", "static"},
      {kSorrel, "mode.operation_mode", "tcp_server"},
      {kSorrel, "serial.baud_rate", "115200"},
      {kSorrel, "mode.tcp_server.local_port", 4001u},
      {kSorrel, "basic.device_name", "SORREL-10-17"},
      {kSorrel, "wireless.wpa2.passphrase", "********"},
  };
  // Keeps each whole value object, keyed by type code and then name, so the text and hidden fields
  // can be checked after the loop.
  std::map<std::uint32_t, std::map<std::string, nlohmann::json>> shown;
  for (const std::uint32_t type : {kPavo4, kSorrel}) {
    const nlohmann::json doc = showJson(deviceOfType(type));
    for (const auto& v : doc["values"]) shown[type][v["name"]] = v;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Asserted first because operator[] on the next line would otherwise insert a null entry, and
    // the test would compare against that.
    ASSERT_EQ(shown[c.typeCode].count(c.name), 1u) << c.name;
    const nlohmann::json& v = shown[c.typeCode][c.name];
    EXPECT_EQ(v["value"], c.value);
    EXPECT_EQ(v["value"].type(), c.value.type());
  }
  // A list value carries its identifier in "value" and its display text in "text". A hidden value
  // carries "hidden": true, and its value stays masked even when it is shown.
  EXPECT_EQ(shown[kSorrel]["basic.address_type"]["text"], "Static IP address");
  EXPECT_EQ(shown[kSorrel]["wireless.wpa2.passphrase"]["hidden"], true);
  EXPECT_EQ(shown[kPavo4]["nodeA.port1.merge"]["text"], "HTP");
}

TEST_F(ScriptInterfaceTest, ShowGivesEveryMacWithColons) {
  const std::size_t dmx8 = deviceOfType(0x90000008);
  const CliRun plain = run({"show", "--key", keyOf(dmx8)});
  // In plain output each value is a NAME=VALUE line; mac_a must use the same colon form that the
  // record's macText gives.
  EXPECT_THAT(plain.out, HasSubstr("\ninfo.mac_a=" + sim_->record(dmx8).macText() + "\n"));
  EXPECT_THAT(plain.out, Not(HasSubstr("info.mac_b=02-")));
  EXPECT_EQ(showJson(dmx8)["info"]["mac_a"], sim_->record(dmx8).macText());
}

// Every faulty values file must end with exit status 2 and the expected message, with no write or
// OP_APPLY sent. The cases cover unparsable text, an unknown name, a negative number, a non-switch
// value, a list identifier outside the list and an entry without a name.
TEST_F(ScriptInterfaceTest, ValuesFileFaultsAreRefusedBeforeAnythingIsSent) {
  struct Case {
    std::string content;
    std::string message;
  };
  const Case cases[] = {
      {"not json", "not what show --json prints"},
      {R"({"values": [{"name": "nodeA.port9.mode", "value": "input"}]})", "unknown setting nodeA.port9.mode"},
      {R"({"values": [{"name": "nodeA.port1.universe", "value": -3}]})", "nodeA.port1.universe: expected a number"},
      {R"({"values": [{"name": "nodeA.port1.unicast", "value": 3}]})", "expected a switch value, got 3"},
      {R"({"values": [{"name": "basic.ip_type", "value": "static"}]})", "must be one of auto_2 (2.x.x.x(Auto)), auto_10 (10.x.x.x(Auto)), dhcp, custom (Custom IP)"},
      {R"({"values": [{"value": 3}]})", "each value needs a \"name\" and a \"value\""},
  };
  const std::string file = (dir_.path() / "bad.json").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    std::ofstream(file) << c.content;
    sim_->clearRequests();
    const CliRun set = run({"set", "--key", keyOf(deviceOfType(kPavo4)), "--values", file});
    EXPECT_EQ(set.status, 2);
    EXPECT_THAT(set.err, HasSubstr(c.message));
    EXPECT_FALSE(anythingWritten());
  }
}

// Uses runWith rather than the fixture, because names needs no device: models are chosen with
// --type, by name or by type code.
TEST(CliNames, ListsEveryNameOfAFamilyWithoutADevice) {
  const CliRun sorrel = runWith({"names", "--type", "sorrel-10"});
  ASSERT_EQ(sorrel.status, 0) << sorrel.err;
  EXPECT_THAT(sorrel.out, StartsWith("# SORREL-10 (0x11510080)\n"));
  EXPECT_THAT(sorrel.out, HasSubstr("\nbasic.address_type  list: static (Static IP address, \xE9\x9D\x99\xE6\x80\x81 IP "
                                    "\xE5\x9C\xB0\xE5\x9D\x80), dhcp"));
  EXPECT_THAT(sorrel.out, HasSubstr("\nmode.tcp_server.local_port  number: 0 to 65535\n"));
  EXPECT_THAT(sorrel.out, HasSubstr("\nwireless.security  list: none (No encryption, \xE4\xB8\x8D\xE5\x8A\xA0\xE5\xAF\x86), "
                                    "wep (WEP), wpa (WPA-Personal), wpa2 (WPA2-Personal)\n"));

  const CliRun byCode = runWith({"names", "--type", "0x90000004", "--json"});
  ASSERT_EQ(byCode.status, 0) << byCode.err;
  const auto doc = nlohmann::json::parse(byCode.out);
  ASSERT_EQ(doc.size(), 1u);
  EXPECT_EQ(doc[0]["model"], "Pavo-DMX4");
  std::map<std::string, nlohmann::json> names;
  for (const auto& n : doc[0]["names"]) names[n["name"]] = n;
  EXPECT_EQ(names["nodeA.port4.universe"]["kind"], "number");
  EXPECT_EQ(names["nodeA.port4.universe"]["max"], 255);
  EXPECT_EQ(names["nodeA.port1.unicast"]["kind"], "switch");
  // The fourth ip_type entry pairs the identifier that set takes with the text the device pages
  // show.
  EXPECT_EQ(names["basic.ip_type"]["entries"][3], nlohmann::json({{"value", "custom"}, {"text", "Custom IP"}}));

  // With no --type, names lists every model, each under a "# model (code)" heading.
  const CliRun every = runWith({"names"});
  for (const char* model : {"# Pavo-DMX1 (", "# BrisaHub (", "# PAVO-WIFI-MODULE (", "# Gannet8-Strip ("})
    EXPECT_THAT(every.out, HasSubstr(model));

  // An unknown model is a usage error, exit status 2.
  const CliRun unknown = runWith({"names", "--type", "Pavo-DMX9"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_THAT(unknown.err, HasSubstr("--type: no model named Pavo-DMX9"));
}

// The list of names in docs/cli.md is the names command's own output.
TEST(CliNames, TheManualListsWhatNamesPrints) {
  std::ifstream manual(std::filesystem::path(TAVRIK_SOURCE_DIR) / "docs" / "cli.md");
  const std::string text((std::istreambuf_iterator<char>(manual)), std::istreambuf_iterator<char>());
  const std::string begin = "<!-- names: the output of `tavrik-cli names` -->\n```\n";
  const auto from = text.find(begin);
  ASSERT_NE(from, std::string::npos) << "docs/cli.md has no names block";
  // The search for the closing fence starts after the marker and its opening fence, so the opening
  // fence itself is never matched.
  const auto to = text.find("```\n", from + begin.size());
  ASSERT_NE(to, std::string::npos);
  // The block must match byte for byte; any change to what names prints makes this test fail until
  // the manual block is updated.
  EXPECT_EQ(text.substr(from + begin.size(), to - from - begin.size()), runWith({"names"}).out)
      << "refresh the block in docs/cli.md with the output of tavrik-cli names";
}

// Each command's --help is its own: its usage, its options, no other
// command's; and a usage error shows that command's usage line.
TEST(CliHelp, EachCommandHasItsOwnHelp) {
  struct Case {
    std::string command;
    std::vector<std::string> own;
    std::string other;  // an option only another command takes
  };
  const Case cases[] = {
      {"search", {"--seconds", "--json"}, "--show-secrets"},
      {"query", {"--key", "--mac", "--json"}, "--cycles"},
      {"show", {"--show-secrets", "--json", "--key"}, "--values"},
      {"set", {"--values", "NAME=VALUE", "--mac"}, "--show-secrets"},
      {"default", {"--key", "--mac"}, "--json"},
      {"names", {"--type", "--json"}, "--key"},
      {"firmware", {"--cycles", "--rate", "--firmware-key"}, "--mac"},
      {"comport", {"--ip", "--port", "--link"}, "--key"},
      {"export", {"--settings", "--with-secrets", "--partial"}, "--dry-run"},
      {"import", {"--json", "exit status"}, "--with-secrets"},
      {"restore", {"--from", "--dry-run", "--yes", "--keep-identity"}, "--cycles"},
      {"address", {"--ip", "--universe", "--name", "--allow-conflicts"}, "--key"},
      {"apply", {"--dry-run", "--yes", "--allow-conflicts"}, "--universe"},
  };
  // The table must have as many entries as commandHelps() lists, so a new command fails here until
  // its help has a case.
  ASSERT_EQ(std::size(cases), commandHelps().size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const CliRun help = runWith({c.command, "--help"});
    EXPECT_EQ(help.status, 0);
    // comport is the only command whose usage line has no [LINK OPTIONS].
    const std::string link = c.command == "comport" ? "" : "[LINK OPTIONS] ";
    EXPECT_THAT(help.out, StartsWith("usage: tavrik-cli " + link + c.command + " "));
    EXPECT_THAT(help.out, HasSubstr("example: tavrik-cli " + c.command));
    for (const std::string& option : c.own) EXPECT_THAT(help.out, HasSubstr(option));
    EXPECT_THAT(help.out, Not(HasSubstr(c.other)));
    // The command list appears only in the top-level --help, checked right after the loop.
    EXPECT_THAT(help.out, Not(HasSubstr("commands:")));
  }
  EXPECT_THAT(runWith({"--help"}).out, HasSubstr("commands:"));

  // --cycles belongs to another command, so show rejects it with exit status 2. The error shows
  // only show's usage line, not the full command list.
  const CliRun bad = runWith({"show", "--key", "080000905a04025456000004", "--cycles", "2"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_THAT(bad.err, HasSubstr("usage: tavrik-cli [LINK OPTIONS] show (--key HEX | --mac MAC)"));
  EXPECT_THAT(bad.err, Not(HasSubstr("commands:")));
  // An option no command takes gets its own message instead of a usage line.
  const CliRun unknown = runWith({"names", "--verbose"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_THAT(unknown.err, HasSubstr("tavrik-cli: unknown option --verbose\n"));
}

}  // namespace
}  // namespace tavrik::cli::test
