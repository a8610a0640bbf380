#pragma once
// The port pages of the Gannet Ethernet-DMX line (one, two and four ports):
// every byte of a port record is edited, the universe runs from 1 to 63999
// and is stored as the 16-bit Port-Address u - 1, high byte first.
//
// As on the Art-Net pages, handlers (on...) are for user edits only; showing
// a block and SyncNetSubNet write the fields directly.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ipv4.h"
#include "nodes/block_page.h"
#include "settings/choice_list.h"
#include "settings/number_field.h"

namespace tavrik {

struct GannetPageLayout {
  PortPageVariant variant;
  std::string_view className;  // "CGannet4NodeASettingDlg"
  int portCount;
  bool klingNet;         // the protocol list offers "Kling-Net" (one-port page)
  bool syncsNetSubNet;   // ports of one direction share Net and Sub-Net
  bool resetsUniverse;   // an out-of-range universe is set back to 1 with a message
  bool protocolEnabled;  // the Rill shows its protocol but never lets it change
};

// The layout of a Gannet page variant, or nullptr for another variant.
const GannetPageLayout* gannetPageLayout(PortPageVariant variant);

// What one port's controls hold.
struct GannetPortControls {
  int direction = 1;  // "Output"
  int protocol = -1;
  bool rdm = false;
  bool rdmEnabled = false;
  int merge = -1;
  NumberField frameRate;
  bool unicast = false;
  Ipv4Field unicastIp;  // as typed
  bool unicastEnabled = false;  // the check box
  bool addressEnabled = false;  // the address field
  NumberField universe{"1", 1};
  std::string title;  // "DMX 1 UNIVERSE = sACN:17 Art-Net:00-1-0"
  std::string net;    // "%02X", read-only
  std::string subNet; // "%X", read-only
  std::string universeDigit;  // "%X", read-only
};

// What a user edit asks the page to show: the validation warning, and on
// the four-port page the message box of an out-of-range universe.
struct GannetEdit {
  std::optional<FieldIssue> issue;
  bool universeReset = false;
};

class GannetPortPageModel : public BlockPage {
 public:
  static constexpr std::uint32_t kMinUniverse = 1;
  static constexpr std::uint32_t kMaxUniverse = 63999;
  static constexpr const char* kOutOfRange =
      "The value is out of range(1-63999), restore default value 1.";

  // Page creation: every port "Output" at universe 1, lists without a selection.
  explicit GannetPortPageModel(PortPageVariant variant);

  const GannetPageLayout& layout() const { return layout_; }
  static ChoiceList directionList();  // "Input", "Output"
  ChoiceList protocolList() const;    // "Art-Net", "sACN"[, "Kling-Net"]
  static ChoiceList mergeList();      // "OFF", "HTP", "LTP", "Backup"

  int portCount() const { return static_cast<int>(ports_.size()); }
  const GannetPortControls& port(int port) const { return ports_.at(static_cast<std::size_t>(port)); }

  // Plain edits that no rule reacts to.
  void setMerge(int port, int index);
  void setFrameRateText(int port, std::string text);
  void setRdm(int port, bool on);
  void typeUnicastIp(int port, std::string text);

  // Handlers of user edits.
  GannetEdit onUniverseEdited(int port, std::string text);
  GannetEdit onDirectionChanged(int port, int index);
  GannetEdit onProtocolChanged(int port, int index);
  void onUnicastClicked(int port, bool checked);

  void showBlock(const PortBlock& block) override;
  PortCandidate buildCandidate(const PortBlock& lastRead) override;
  // Universe u goes out as Art-Net Port-Address u - 1.
  std::uint32_t portAddress(int port) const;
  // The "Output" ports with their Port-Addresses.
  std::vector<OutputUniverse> outputs() const override;

  // Takes every numeric field in page order, stopping at the first failure
  // (the four-port page checks only its frame rates against a range).
  std::optional<FieldIssue> validate();
  // The rule of one numeric field (universe or frame rate), named as the
  // page names it: "DMX 2 Universe".
  NumberRule ruleOf(int port, PortField field) const;

  void UpdatePortTitles();
  // Ports of port's direction take its Net and Sub-Net (two- and four-port pages).
  std::optional<FieldIssue> SyncNetSubNet(int port);
  void UpdateUnicastControls(int port);
  // RDM only for an "Output" port speaking "Art-Net".
  void UpdateRdmSwitch(int port);

 private:
  GannetPortControls& at(int port) { return ports_.at(static_cast<std::size_t>(port)); }
  std::optional<FieldIssue> syncOrValidate(int port);
  void showNumbers();

  const GannetPageLayout& layout_;
  std::vector<GannetPortControls> ports_;
};

}  // namespace tavrik
