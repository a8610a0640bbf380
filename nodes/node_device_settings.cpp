#include "nodes/node_device_settings.h"

#include "nodes/block_page.h"
#include "nodes/page_values.h"
#include "settings/block_bytes.h"

namespace tavrik {

namespace {

constexpr const char* kPortNames[] = {"ports1", "ports2", "ports3"};

std::string portName(int blockNumber) { return kPortNames[blockNumber - 1]; }

}  // namespace

std::vector<BlockShape> nodeBlockShapes(const NodeFamily& family) {
  std::vector<BlockShape> shapes = {{"info", infoblock::kSize}, {"network", netblock::kSize}};
  for (const PortPageRow& row : family.portPages) shapes.push_back({portName(row.blockNumber), portblock::kSize});
  // The strip group's blocks, in the order the model binds them.
  if (family.strip == StripStorage::StripBlock) shapes.push_back({portName(3), portblock::kSize});
  if (family.strip == StripStorage::LyraBlocks) {
    shapes.push_back({portName(1), portblock::kSize});
    shapes.push_back({portName(2), portblock::kSize});
  }
  return shapes;
}

NodeDeviceSettings::NodeDeviceSettings(const NodeFamily& family, const SummaryInfo& device, Transport& transport,
                                       Sleeper& sleeper)
    : DeviceSettings(device), model_(family, transport, device, sleeper) {}

std::vector<NamedValue> NodeDeviceSettings::information() const {
  const BasicInfoPanel& panel = model_.basicInfo();
  std::vector<NamedValue> info = {{"info.hardware_version", panel.info.hardwareVersion, false},
                                  {"info.firmware_version", panel.info.firmwareVersion, false},
                                  {"info.module_name", panel.info.moduleName, false},
                                  {"info.serial_number", panel.info.serialText, false},
                                  {"info.mac_a", panel.info.nodeAMac, false}};
  if (panel.nodeBMacVisible) info.push_back({"info.mac_b", panel.info.nodeBMac, false});
  return info;
}

std::vector<NamedValue> NodeDeviceSettings::values() const { return listPageValues(model_); }

std::vector<ValueDescription> NodeDeviceSettings::describe() const { return describePageValues(model_); }

bool NodeDeviceSettings::knows(std::string_view name) const { return getPageValue(model_, name).has_value(); }

std::optional<std::string> NodeDeviceSettings::set(std::string_view name, std::string_view value) {
  return setPageValue(model_, name, value);
}

std::vector<std::string> NodeDeviceSettings::warnings() const {
  std::string warning = model_.sharedUniverseWarning();
  if (warning.empty()) return {};
  return {std::move(warning)};
}

std::map<std::string, BlockBytes> NodeDeviceSettings::blocks() const {
  std::map<std::string, BlockBytes> out;
  if (!model_.networkWasRead()) return out;  // the information came first, so it was read too
  out["info"] = bytesOf(model_.lastReadInfo());
  out["network"] = bytesOf(model_.lastReadNetwork());
  for (int i = 0; i < model_.portBlockCount(); ++i) {
    if (model_.portsWereRead(i)) out[portName(model_.portPageRow(i).blockNumber)] = bytesOf(model_.lastReadPorts(i));
  }
  return out;
}

int NodeDeviceSettings::portIndex(const std::string& name) const {
  for (int i = 0; i < model_.portBlockCount(); ++i) {
    if (portName(model_.portPageRow(i).blockNumber) == name) return i;
  }
  return -1;
}

bool NodeDeviceSettings::stageBlock(const std::string& name, const BlockBytes& saved) {
  if (name == "network") return model_.stageNetwork(blockOf<NetworkBlock>(saved));
  const int i = portIndex(name);
  return i >= 0 && model_.stagePorts(i, blockOf<PortBlock>(saved));
}

std::optional<BlockBytes> NodeDeviceSettings::build(const std::string& name, const BlockBytes& base,
                                                    std::string* refusal) const {
  if (name == "network") return bytesOf(model_.basicPage().buildCandidate(blockOf<NetworkBlock>(base)));
  const int i = portIndex(name);
  if (i < 0) return std::nullopt;
  const PortCandidate candidate = model_.tabPage<BlockPage>(i).buildCandidate(blockOf<PortBlock>(base));
  if (candidate.issue) {
    *refusal = settingNameOf(model_, i, *candidate.issue) + ": " + candidate.issue->problem;
    return std::nullopt;
  }
  return bytesOf(candidate.block);
}

OperationReport NodeDeviceSettings::apply() { return model_.ApplyChanges(); }

}  // namespace tavrik
