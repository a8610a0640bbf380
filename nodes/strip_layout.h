#pragma once
// The strip group of the strip basic page (CLyraBasicSettingDlg): Net,
// Sub-Uni, number of ports and universes per port, with the strip universe
// line as the group's title. Where these values travel depends on the
// device (StripStorage); StripBlockPage binds each of those blocks.
#include <cstdint>
#include <optional>
#include <string>

#include "nodes/block_page.h"
#include "settings/choice_list.h"
#include "settings/number_field.h"
#include "nodes/strip_settings_block.h"

namespace tavrik {

enum class StripStorage {
  None,
  StripBlock,  // a StripSettingsBlock (port block 3), Net in seven bits
  LyraBlocks,  // Net and Sub-Uni in slot 0 of port block 1, the rest in port block 2
};

class StripLayoutModel {
 public:
  static constexpr const char* kUntitled = "STRIP UNIVERSE";

  // Page creation: both lists "1" to "4" without a selection, Net and Sub-Uni 0.
  StripLayoutModel() = default;

  static ChoiceList unisPerPortList();  // "1" to "4"
  ChoiceList numberOfPortsList() const; // "1" to the number the device offers

  const NumberField& net() const { return net_; }
  const NumberField& subUni() const { return subUni_; }
  int numberOfPorts() const { return numberOfPorts_; }
  int unisPerPort() const { return unisPerPort_; }
  const std::string& title() const { return title_; }

  void setNumberOfPorts(int index) { numberOfPorts_ = clampSelection(numberOfPortsList(), index); }
  void setUnisPerPort(int index) { unisPerPort_ = clampSelection(unisPerPortList(), index); }
  // Net or Sub-Uni typed: taken and the line rewritten; a number out of
  // its field's range (Net 0-127, Sub-Uni 0-255) or text that is no number
  // is reported, and a block is not built while it stands.
  std::optional<FieldIssue> onNetEdited(std::string text);
  std::optional<FieldIssue> onSubUniEdited(std::string text);

  // The rule of Net (PortField::Net) or Sub-Uni (PortField::Universe).
  static NumberRule ruleOf(PortField field);

  // The StripSettingsBlock of the Gannet8-Strip and the Rill.
  void showStripBlock(const StripSettingsBlock& block);
  PortCandidate buildStripBlock(const StripSettingsBlock& lastRead);
  // The Lyra: slot 0 of port block 1 is the strip output, whose other
  // fields the page sets itself (Output, merge OFF, no unicast, 35 fps).
  void showLyraOutput(const PortBlock& block);
  PortCandidate buildLyraOutput(const PortBlock& lastRead);
  // The Lyra's port block 2: bytes 4, 25 and 26 as in a StripSettingsBlock.
  void showLyraLayout(const PortBlock& block);
  PortCandidate buildLyraLayout(const PortBlock& lastRead);

  // "STRIP UNIVERSE = %d ( %02X-%X-%X )" from Net and Sub-Uni as 8-bit values.
  void UpdateStripLine();
  // Net * 256 + Sub-Uni, each as an 8-bit value: the universe of that line.
  std::uint32_t portAddress() const;

 private:
  std::optional<FieldIssue> takeValues();
  void showLists(const PortBlock& block);
  void putLists(PortBlock& block) const;

  NumberField net_;
  NumberField subUni_;
  int portsOffered_ = 4;
  int numberOfPorts_ = -1;
  int unisPerPort_ = -1;
  std::string title_ = kUntitled;
};

enum class StripPart { StripBlock, LyraOutput, LyraLayout };

// One block that the strip group edits, for the option dialog model.
class StripBlockPage : public BlockPage {
 public:
  StripBlockPage(StripLayoutModel& model, StripPart part) : model_(model), part_(part) {}
  void showBlock(const PortBlock& block) override;
  PortCandidate buildCandidate(const PortBlock& lastRead) override;

 private:
  StripLayoutModel& model_;
  StripPart part_;
};

}  // namespace tavrik
