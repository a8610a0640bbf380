/*
 * Gives the DeviceSession interface to three families by building each family's options model over
 * a one-device DeviceTable, so the dialog models run as they do when a dialog opens from the list.
 * create() chooses the session from the type code. Each session maps block names ("info",
 * "network", "ports1" to "ports3", "wireless", "serial", "mode") onto model accessors. blocks()
 * lists what was read, stage() hands saved bytes to the model and records them in staged_ only
 * when the model takes them, preview() rebuilds a staged block through its page, and write() runs
 * the model's apply. read() comes first, and stage() before preview().
 */
#include "sitefile/device_session.h"

#include <algorithm>

#include "core/catalogue.h"
#include "nodes/node_family.h"
#include "nodes/block_page.h"
#include "nodes/node_options_model.h"
#include "servers/server_options_model.h"
#include "servers/server_values.h"
#include "servers/wifi_module_model.h"

namespace tavrik::site {

namespace {

template <std::size_t N>
Bytes bytesOf(const std::array<std::uint8_t, N>& block) {
  return Bytes(block.begin(), block.end());
}

// The saved bytes as a block of the model, or nullopt when sizes differ.
template <class Block>
std::optional<Block> blockOf(const Bytes& bytes) {
  // A saved block of another size gives nullopt, so stage() refuses it before the model sees it.
  Block block{};
  if (bytes.size() != block.size()) return std::nullopt;
  std::copy(bytes.begin(), bytes.end(), block.begin());
  return block;
}

std::map<std::string, std::string> infoTexts(const DeviceInfo& info) {
  return {{"hardware_version", info.hardwareVersion}, {"firmware_version", info.firmwareVersion},
          {"module_name", info.moduleName},           {"serial_number", info.serialText},
          {"mac_a", info.nodeAMac},                   {"mac_b", info.nodeBMac}};
}

// Indexed by a port page's block number minus 1, so block numbers 1 to 3 name these blocks.
constexpr const char* kPortNames[] = {"ports1", "ports2", "ports3"};

class NodeSession : public DeviceSession {
 public:
  NodeSession(const SummaryInfo& device, const NodeFamily& family, Transport& transport)
      : DeviceSession(device), model_(family, transport, table_) {}

  OperationReport read() override { return model_.open(); }
  std::map<std::string, std::string> info() const override { return infoTexts(model_.basicInfo().info); }
  std::vector<NamedValue> values() const override { return listPageValues(model_); }

  std::map<std::string, Bytes> blocks() const override {
    std::map<std::string, Bytes> out;
    if (!model_.networkWasRead()) return out;  // the information came first, so it was read too
    out["info"] = bytesOf(model_.lastReadInfo());
    out["network"] = bytesOf(model_.lastReadNetwork());
    // Only the port blocks that were read appear, each under its page's block name.
    for (int i = 0; i < model_.portBlockCount(); ++i) {
      if (model_.portsWereRead(i)) out[portName(i)] = bytesOf(model_.lastReadPorts(i));
    }
    return out;
  }

  bool stage(const std::string& name, const Bytes& saved) override {
    bool taken = false;
    if (name == "network") {
      const auto block = blockOf<NetworkBlock>(saved);
      taken = block && model_.stageNetwork(*block);
    }
    // portIndex gives -1 for "info", "network" and unknown names, so only "network" and read port
    // blocks can be taken.
    if (const int i = portIndex(name); i >= 0) {
      const auto block = blockOf<PortBlock>(saved);
      taken = block && model_.stagePorts(i, *block);
    }
    // Bytes are kept only when the model took them, which lets preview() convert them again
    // without checking the size.
    if (taken) staged_[name] = saved;
    return taken;
  }

  std::optional<Bytes> preview(const std::string& name, std::string* problem) override {
    const auto saved = staged_.find(name);
    if (saved == staged_.end()) return std::nullopt;
    if (name == "network") return bytesOf(model_.basicPage().buildCandidate(*blockOf<NetworkBlock>(saved->second)));
    const int i = portIndex(name);
    // A staged port name always maps to a valid index, because stage() accepted the name only
    // through portIndex.
    const PortCandidate candidate = model_.tabPage<BlockPage>(i).buildCandidate(*blockOf<PortBlock>(saved->second));
    if (candidate.issue) {
      *problem = settingNameOf(model_, i, *candidate.issue) + ": " + candidate.issue->problem;
      return std::nullopt;
    }
    return bytesOf(candidate.block);
  }

  OperationReport write() override { return model_.ApplyChanges(); }

 private:
  // The name follows the page row's block number, not the position i, so a device whose only port
  // block is number 2 still reports it as "ports2".
  std::string portName(int i) const { return kPortNames[model_.portPageRow(i).blockNumber - 1]; }
  int portIndex(const std::string& name) const {
    for (int i = 0; i < model_.portBlockCount(); ++i) {
      if (portName(i) == name) return i;
    }
    return -1;
  }

  NodeOptionsModel model_;
};

class ServerSession : public DeviceSession {
 public:
  ServerSession(const SummaryInfo& device, Transport& transport)
      : DeviceSession(device), model_(transport, table_) {}

  OperationReport read() override { return model_.open(); }
  std::map<std::string, std::string> info() const override { return infoTexts(model_.info()); }
  std::vector<NamedValue> values() const override { return listServerValues(model_); }

  std::map<std::string, Bytes> blocks() const override {
    std::map<std::string, Bytes> out;
    if (model_.infoBlock()) out["info"] = bytesOf(*model_.infoBlock());
    if (model_.network()) out["network"] = bytesOf(*model_.network());
    if (model_.wireless()) out["wireless"] = bytesOf(*model_.wireless());
    if (model_.serial()) out["serial"] = bytesOf(*model_.serial());
    if (model_.mode()) out["mode"] = bytesOf(*model_.mode());
    return out;
  }

  bool stage(const std::string& name, const Bytes& saved) override {
    bool taken = false;
    // Each name matches at most one branch; "info" and unknown names leave taken false.
    if (name == "network") taken = stageWith<ServerNetworkBlock>(saved, &ServerOptionsModel::stageNetwork);
    if (name == "wireless") taken = stageWith<ServerWirelessBlock>(saved, &ServerOptionsModel::stageWireless);
    if (name == "serial") taken = stageWith<ServerSerialBlock>(saved, &ServerOptionsModel::stageSerial);
    if (name == "mode") taken = stageWith<ServerModeBlock>(saved, &ServerOptionsModel::stageMode);
    if (taken) staged_[name] = saved;
    return taken;
  }

  // These pages give no problem text, so a staged block always yields bytes.
  std::optional<Bytes> preview(const std::string& name, std::string*) override {
    const auto saved = staged_.find(name);
    if (saved == staged_.end()) return std::nullopt;
    const Bytes& b = saved->second;
    if (name == "network") return bytesOf(model_.networkPage().build(*blockOf<ServerNetworkBlock>(b)));
    // The wireless build takes no block: it builds from the page's current state, which
    // stageWireless set.
    if (name == "wireless") return bytesOf(model_.wirelessPage().build());
    if (name == "serial") return bytesOf(model_.serialPage().build(*blockOf<ServerSerialBlock>(b)));
    // Any other staged name here is "mode", as stage() takes only these four names.
    return bytesOf(model_.modePage().build(*blockOf<ServerModeBlock>(b)));
  }

  OperationReport write() override { return model_.ApplyChanges(); }

 private:
  template <class Block>
  bool stageWith(const Bytes& saved, bool (ServerOptionsModel::*stageBlock)(const Block&)) {
    const auto block = blockOf<Block>(saved);
    return block && (model_.*stageBlock)(*block);
  }

  ServerOptionsModel model_;
};

class WifiSession : public DeviceSession {
 public:
  WifiSession(const SummaryInfo& device, Transport& transport) : DeviceSession(device), model_(transport, table_) {}

  OperationReport read() override { return model_.open(); }
  std::map<std::string, std::string> info() const override { return infoTexts(model_.info()); }
  std::vector<NamedValue> values() const override { return listWifiModuleValues(model_); }

  std::map<std::string, Bytes> blocks() const override {
    std::map<std::string, Bytes> out;
    if (model_.infoBlock()) out["info"] = bytesOf(*model_.infoBlock());
    if (model_.network()) out["network"] = bytesOf(*model_.network());
    return out;
  }

  bool stage(const std::string& name, const Bytes& saved) override {
    const auto block = blockOf<WifiModuleNetworkBlock>(saved);
    // Only "network" is accepted; the size check on any other name does not matter, because the
    // name test fails.
    const bool taken = name == "network" && block && model_.stageNetwork(*block);
    if (taken) staged_[name] = saved;
    return taken;
  }

  std::optional<Bytes> preview(const std::string& name, std::string*) override {
    const auto saved = staged_.find(name);
    if (saved == staged_.end()) return std::nullopt;
    return bytesOf(model_.build(*blockOf<WifiModuleNetworkBlock>(saved->second)));
  }

  OperationReport write() override { return model_.ApplyChanges(); }

 private:
  WifiModuleModel model_;
};

}  // namespace

DeviceSession::DeviceSession(const SummaryInfo& device) : device_(device) {
  // The table holds this device alone at index 0, before any derived session builds its model on
  // it.
  table_.append(device);
  table_.setSelectedIndex(0);
}

std::unique_ptr<DeviceSession> DeviceSession::create(const SummaryInfo& device, Transport& transport) {
  // A node family, when found, takes priority. Of the rest, only the WifiModule config family gets
  // a Wi-Fi session, and every other type code is treated as a serial server.
  if (const NodeFamily* family = findNodeFamily(device.typeCode()))
    return std::make_unique<NodeSession>(device, *family, transport);
  if (familyFor(device.typeCode()) == ConfigFamily::WifiModule) return std::make_unique<WifiSession>(device, transport);
  return std::make_unique<ServerSession>(device, transport);
}

std::string firstFailure(const OperationReport& report) {
  // Outcomes are checked in report order, so the earliest failed block is the one named.
  for (const BlockOutcome& o : report.outcomes) {
    if (o.outcome != Outcome::Ok) return std::string(blockName(o.block)) + ": " + outcomeText(o.outcome);
  }
  return "";
}

}  // namespace tavrik::site
