/*
 * Exposes a DMX node's settings through the device-settings interface by binding each block the
 * node family reads to the option model. nodeBlockShapes lists the block names and sizes; the
 * constructor binds information, network and port blocks. Each binding gives the model's last-read
 * block, or nullptr before a read, a step that stages a saved block, and a preview builder that
 * refuses what Apply would refuse. Named values go through the page-values functions, and warnings
 * come from the model's shared-universe text.
 */
#include "nodes/node_device_settings.h"

#include "nodes/block_page.h"
#include "nodes/page_values.h"
#include "settings/block_bytes.h"

namespace tavrik {

namespace {

constexpr const char* kPortNames[] = {"ports1", "ports2", "ports3"};

// blockNumber must be 1 to 3, as it indexes kPortNames directly: block 2 gives "ports2".
std::string portName(int blockNumber) { return kPortNames[blockNumber - 1]; }

}  // namespace

std::vector<BlockShape> nodeBlockShapes(const NodeFamily& family) {
  std::vector<BlockShape> shapes = {{"info", infoblock::kSize}, {"network", netblock::kSize}};
  // Each tab page adds one port block, named by the block number it edits.
  for (const PortPageRow& row : family.portPages) shapes.push_back({portName(row.blockNumber), portblock::kSize});
  // The strip group's blocks, in the order the model binds them.
  if (family.strip == StripStorage::StripBlock) shapes.push_back({portName(3), portblock::kSize});
  // Lyra storage uses blocks 1 and 2, while a StripBlock family adds block 3.
  if (family.strip == StripStorage::LyraBlocks) {
    shapes.push_back({portName(1), portblock::kSize});
    shapes.push_back({portName(2), portblock::kSize});
  }
  return shapes;
}

NodeDeviceSettings::NodeDeviceSettings(const NodeFamily& family, const SummaryInfo& device, Transport& transport,
                                       Sleeper& sleeper)
    : ModelSettings(device, family, transport, device, sleeper) {
  bind(blockBindings());
}

// The information came first, so it was read whenever the network block was.
std::vector<BlockBinding> NodeDeviceSettings::blockBindings() {
  // The information getter keys on the network read, so the two blocks count as read or unread
  // together.
  const auto networkRead = [this] { return model_.networkWasRead(); };
  std::vector<BlockBinding> bindings;
  bindings.push_back(bindReadOnly<DeviceInfoBlock>(
      "info", [this, networkRead] { return networkRead() ? &model_.lastReadInfo() : nullptr; }));
  bindings.push_back(bindBlock<NetworkBlock>(
      "network",
      {[this, networkRead] { return networkRead() ? &model_.lastReadNetwork() : nullptr; },
       [this](const NetworkBlock& saved) { return model_.stageNetwork(saved); },
       // A half-typed address is refused here as Apply refuses it, so a
       // preview never shows a block Apply would not write.
       [this](const NetworkBlock& base, std::string* refusal) -> std::optional<NetworkBlock> {
         // Validation runs before building, so a page problem becomes a refusal and no candidate
         // is built.
         if (const auto issue = model_.basicPage().validate()) {
           *refusal = labelledProblem(*issue);
           return std::nullopt;
         }
         return model_.basicPage().buildCandidate(base);
       }}));
  for (int i = 0; i < model_.portBlockCount(); ++i) bindings.push_back(portBinding(i));
  return bindings;
}

BlockBinding NodeDeviceSettings::portBinding(int i) {
  return bindBlock<PortBlock>(
      portName(model_.portPageRow(i).blockNumber),
      {[this, i] { return model_.portsWereRead(i) ? &model_.lastReadPorts(i) : nullptr; },
       [this, i](const PortBlock& saved) { return model_.stagePorts(i, saved); },
       [this, i](const PortBlock& base, std::string* refusal) -> std::optional<PortBlock> {
         // Port pages report problems inside the candidate rather than through validate, so the
         // issue is turned into a refusal here.
         const PortCandidate candidate = model_.tabPage<BlockPage>(i).buildCandidate(base);
         if (!candidate.issue) return candidate.block;
         *refusal = settingNameOf(model_, i, *candidate.issue) + ": " + candidate.issue->problem;
         return std::nullopt;
       }});
}

std::vector<NamedValue> NodeDeviceSettings::information() const {
  const BasicInfoPanel& panel = model_.basicInfo();
  std::vector<NamedValue> info = {{"info.hardware_version", panel.info.hardwareVersion, false},
                                  {"info.firmware_version", panel.info.firmwareVersion, false},
                                  {"info.module_name", panel.info.moduleName, false},
                                  {"info.serial_number", panel.info.serialText, false},
                                  {"info.mac_a", panel.info.nodeAMac, false}};
  // Node B's MAC is listed only when the panel shows it, so families without it give five items.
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
  // An empty warning means no shared universe and gives an empty list rather than one blank entry.
  if (warning.empty()) return {};
  return {std::move(warning)};
}

}  // namespace tavrik
