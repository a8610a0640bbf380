// The serial device server's and the Wi-Fi module's replies as a device
// might send them: the first input byte picks the reply (0..4 the server's
// information, network, wireless, serial and mode reads; 5 and 6 the
// module's information and network reads), the rest replaces it. The
// dialogs' models read, list every value as `show` prints it, take a few
// edits and apply.
#include <string>

#include "core/opcodes.h"
#include "fuzz/fuzz_support.h"
#include "settings/device_text.h"
#include "servers/server_values.h"
#include "tests/servers/server_golden.h"
#include "tests/servers/wifi_module_golden.h"

namespace tavrik::fuzz {

namespace {

// Type codes handed to deviceOf, the first for the server model and the second for the Wi-Fi
// module model.
constexpr std::uint32_t kSorrel = 0x11510080;
constexpr std::uint32_t kWifiModule = 0x80005350;

// An entry's position is the choice number 0..4 that the first input byte selects, and seeds()
// numbers its seeds by the same positions, so the two must keep one order.
constexpr std::uint8_t kServerReads[] = {OP_READ_INFO, OP_READ_NETWORK, OP_READ_PORTS1, OP_READ_PORTS2,
                                         OP_READ_PORTS3};
// Module choices are numbered after the server ones: choice 5 is OP_READ_INFO, choice 6 is
// OP_READ_NETWORK.
constexpr std::uint8_t kModuleReads[] = {OP_READ_INFO, OP_READ_NETWORK};
constexpr std::size_t kServerChoices = std::size(kServerReads);

ScriptedNode goldenServer() {
  ScriptedNode server;
  // The information reply is stored as golden gives it, while each other read has its golden body
  // wrapped by readReply.
  server.replies[OP_READ_INFO] = golden::serverInfoReply();
  server.replies[OP_READ_NETWORK] = readReply(OP_READ_NETWORK, golden::serverNetwork());
  server.replies[OP_READ_PORTS1] = readReply(OP_READ_PORTS1, golden::serverWireless());
  server.replies[OP_READ_PORTS2] = readReply(OP_READ_PORTS2, golden::serverSerial());
  server.replies[OP_READ_PORTS3] = readReply(OP_READ_PORTS3, golden::serverMode());
  return server;
}

ScriptedNode goldenModule() {
  ScriptedNode module;
  module.replies[OP_READ_INFO] = golden::wifiModuleInfoReply();
  module.replies[OP_READ_NETWORK] = readReply(OP_READ_NETWORK, golden::wifiModuleNetwork());
  return module;
}

SummaryInfo deviceOf(std::uint32_t typeCode) {
  DeviceKey key{};
  // Spreads the code over key bytes 0..3, low byte first, so 0x11223344 gives 44 33 22 11; the
  // rest of the key stays zero.
  for (int i = 0; i < 4; ++i) key[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(typeCode >> (8 * i));
  return SummaryInfo::fromBytes(key);
}

void show(const std::vector<NamedValue>& values) {
  std::string shown;
  // Each value goes through both the quoted and the JSON form of device text.
  for (const NamedValue& v : values) shown += quotedDeviceText(v.value) + jsonDeviceText(v.value);
}

void exerciseServer(ScriptedNode& server) {
  ServerOptionsModel model(server, deviceOf(kSorrel));
  // A reply the model cannot read ends the run here, so the edits and ApplyChanges only follow a
  // successful open.
  if (model.open().failed()) return;
  show(listServerValues(model));
  const std::vector<std::string> edits{"serial.parity=ODD", "mode.tcp_client.keep_alive=12",
                                       "wireless.wep.key1=00112233445566778899aabbcc"};
  setServerValues(model, edits);
  model.ApplyChanges();
}

void exerciseModule(ScriptedNode& module) {
  WifiModuleModel model(module, deviceOf(kWifiModule));
  if (model.open().failed()) return;
  show(listWifiModuleValues(model));
  const std::vector<std::string> edits{"basic.subnet_mask=255.255.0.0"};
  setWifiModuleValues(model, edits);
  model.ApplyChanges();
}

}  // namespace

std::vector<Bytes> seeds() {
  std::vector<Bytes> out;
  ScriptedNode server = goldenServer();
  for (std::size_t i = 0; i < kServerChoices; ++i) {
    // The seed's first byte is its own choice number, so the fuzz target picks exactly the reply
    // that follows it.
    Bytes seed{static_cast<std::uint8_t>(i)};
    const Bytes& r = server.replies[kServerReads[i]];
    seed.insert(seed.end(), r.begin(), r.end());
    out.push_back(seed);
  }
  ScriptedNode module = goldenModule();
  for (std::size_t i = 0; i < std::size(kModuleReads); ++i) {
    // Numbered after the five server choices, so the module seeds start with 5 and 6.
    Bytes seed{static_cast<std::uint8_t>(kServerChoices + i)};
    const Bytes& r = module.replies[kModuleReads[i]];
    seed.insert(seed.end(), r.begin(), r.end());
    out.push_back(seed);
  }
  return out;
}

}  // namespace tavrik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrik::fuzz;
  // data[0] is needed for the choice, so an empty input does nothing.
  if (size == 0) return 0;
  // Seven choices in all: a first byte of 9 gives 9 % 7 = 2, the server's OP_READ_PORTS1 reply.
  const std::size_t choice = data[0] % (kServerChoices + std::size(kModuleReads));
  // The rest of the input, possibly empty, replaces one reply; every other reply stays golden, so
  // the model still gets through its other reads.
  const Bytes replaced(data + 1, data + size);
  if (choice < kServerChoices) {
    ScriptedNode server = goldenServer();
    server.replies[kServerReads[choice]] = replaced;
    exerciseServer(server);
  } else {
    ScriptedNode module = goldenModule();
    // Module choices are shifted back by five: choice 6 becomes index 1, OP_READ_NETWORK.
    module.replies[kModuleReads[choice - kServerChoices]] = replaced;
    exerciseModule(module);
  }
  return 0;
}
