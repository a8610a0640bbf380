#pragma once
// The DMX port page models: each edits some record slots of one port block.
// The five page classes differ only in data (ports, slots, port numbers,
// hidden controls, universe page or not), kept as rows here.
//
// Handlers (on...) are for user edits only. Showing a block and SyncSubNet
// write fields directly and never call a handler, which is how "change
// events are not acted on while the page writes its own fields" holds: a
// widget refreshing itself from the model must do so with its signals
// blocked.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nodes/basic_page.h"
#include "settings/field_issue.h"
#include "settings/ipv4_field.h"
#include "settings/choice_list.h"
#include "settings/number_field.h"
#include "nodes/port_block.h"
#include "nodes/shared_universe.h"

namespace tavrik {

enum class PortPageVariant {
  Pavo8NodeA, Pavo8NodeB, Pavo2NodeA, Pavo1NodeA, Pavo1EMNodeA,
  BrisaNodeA,  // the universe page with the universe counted from 1
  // Pages with models of their own (nodes/block_pages.h).
  Gannet1NodeA, Gannet2NodeA, Gannet4NodeA, RillNodeA, EmKlingNet, BrisaNodeB,
};

// MultiPort pages keep ports of one mode on one Sub-Net; the Universe page
// edits Net and Sub-Uni of one port and always writes mode "Output".
enum class PortPageKind { MultiPort, OnePort, Universe };

struct PortPageLayout {
  PortPageVariant variant;
  std::string_view className;  // "CPavo8NodeASettingDlg"
  PortPageKind kind;
  int portCount;
  int firstSlot;        // record slot of the page's first port
  int firstPortNumber;  // number in the first port's title ("DMX %d")
  bool modeVisible;
  bool mergeVisible;
  bool frameRateVisible;
  bool unicastVisible;
  // Universe page: the title counts the universe from 1 and the field is
  // "Universe (0-255):".
  bool universeFromOne = false;
};

const PortPageLayout& portPageLayout(PortPageVariant variant);

// What one port's controls hold.
struct PortControls {
  int mode = 1;   // "Output"
  int merge = -1;
  NumberField universe;  // "Universe (0-255):", or "Sub-Uni (0-255):"
  std::uint32_t net = 0;  // the record's Net as read; only the universe page edits it (net())
  NumberField frameRate;
  bool unicast = false;
  Ipv4Field unicastIp;  // as typed
  bool unicastEnabled = false;  // the check box
  bool addressEnabled = false;  // the address field
  std::string title;            // group title
};

struct PortCandidate {
  PortBlock block{};
  std::optional<FieldIssue> issue;  // set when validation failed
};

// How refusals name the unicast address of the port numbered portNumber:
// "DMX 1 Unicast".
std::string unicastLabel(int portNumber);

// How refusals name a port's frame rate, universe or unicast address:
// "DMX 1 Frame Rate".
std::string portFieldLabel(int portNumber, PortField field);

// The refusal of port's unicast address while it holds no complete
// address, or nullopt. Every port's address is written, ticked or not, so
// every one is checked.
std::optional<FieldIssue> unicastIssue(int port, int portNumber, const Ipv4Field& address);

// A port record's unicast address into the field, and the field's last
// complete address back into a record.
void showUnicastIp(std::span<const std::uint8_t> record, Ipv4Field& address);
void putUnicastIp(std::span<std::uint8_t> record, const Ipv4Field& address);

class PortPageModel {
 public:
  // Page creation: every port "Output", merge without a selection, numbers 0.
  explicit PortPageModel(PortPageVariant variant);

  const PortPageLayout& layout() const { return layout_; }
  static ChoiceList modeList();   // "Input", "Output"
  static ChoiceList mergeList();  // "OFF", "HTP", "LTP", "Backup"

  int portCount() const { return static_cast<int>(ports_.size()); }
  int portNumber(int port) const { return layout_.firstPortNumber + port; }
  const PortControls& port(int port) const { return ports_.at(static_cast<std::size_t>(port)); }
  const NumberField& net() const { return net_; }  // universe page only

  // Plain edits that no rule reacts to.
  void setMerge(int port, int index);
  void setFrameRateText(int port, std::string text);
  void setUnicastIp(int port, const Ipv4& address);
  void typeUnicastIp(int port, std::string text);

  // Handlers of user edits; each returns the validation warning to show, if any.
  std::optional<FieldIssue> onModeChanged(int port, int index);
  std::optional<FieldIssue> onUniverseEdited(int port, std::string text);
  std::optional<FieldIssue> onNetEdited(std::string text);
  // The address field follows the box.
  void onUnicastClicked(int port, bool checked);

  // Shows the page's slots of a block read from the device.
  void showBlock(const PortBlock& block);

  // The Art-Net Port-Address that port's Net and Sub-Uni make.
  std::uint32_t portAddress(int port) const;
  // The ports set to "Output" (every port of the universe page), each with
  // its Port-Address.
  std::vector<OutputUniverse> outputs() const;

  // Validates, then writes the page's slots over a copy of lastRead and
  // seals it; a list without a selection keeps the byte as read. On a
  // validation failure the block holds the values as they stand (eight bits
  // each) and issue says which field failed; otherwise every numeric field
  // shows the number it was built from.
  PortCandidate buildCandidate(const PortBlock& lastRead);

  // Takes every visible numeric field, in page order, stopping at the first
  // failure; values taken before it (and an out-of-range number in it) stay.
  // Net 0..127 (seven Port-Address bits; 0..255 on the BrisaHub), universes
  // 0..255, frame rates 0..40.
  std::optional<FieldIssue> validate();
  // The rule of one numeric field, named as the page names it.
  NumberRule ruleOf(int port, PortField field) const;

  void UpdatePortTitles();
  // Ports of the same mode as `port` take its Sub-Net (multi-port pages).
  std::optional<FieldIssue> SyncSubNet(int port);
  void UpdateUnicastControls(int port);

 private:
  PortControls& at(int port) { return ports_.at(static_cast<std::size_t>(port)); }
  std::string labelOf(int port, PortField field) const;
  std::string titleOf(int port) const;
  void showNumbers();

  const PortPageLayout& layout_;
  std::vector<PortControls> ports_;
  NumberField net_;
};

}  // namespace tavrik
