#pragma once
// The BrisaHub's "DMX Settings" page: the DMX start address and channel
// mode, and the hidden run mode with its program, speed and sound.
#include <string>

#include "nodes/block_page.h"
#include "nodes/brisa_dmx_block.h"
#include "settings/choice_list.h"
#include "settings/number_field.h"

namespace tavrik {

enum class BrisaList { ChannelMode, RunMode, Program, Speed, Sound };

class BrisaDmxPageModel : public BlockPage {
 public:
  // Page creation: the address empty, no list with a selection.
  BrisaDmxPageModel() = default;

  static ChoiceList listOf(BrisaList list);
  static NumberRule addressRule();  // 0 to 65535, the two bytes' bound

  const std::string& address() const { return address_; }
  int selection(BrisaList list) const { return selections_[static_cast<std::size_t>(list)]; }
  bool programEnabled() const { return programEnabled_; }  // program and speed
  bool soundEnabled() const { return soundEnabled_; }

  void setAddressText(std::string text) { address_ = std::move(text); }
  // Selects an entry; a run mode change runs the run mode rule.
  void select(BrisaList list, int index);

  void showBlock(const BrisaDmxBlock& block) override;
  // The address is a whole number from 0 to 65535, little-endian; any
  // other text is reported and the block is not to be written.
  PortCandidate buildCandidate(const BrisaDmxBlock& lastRead) override;

  // Program and speed only in "Auto mode", sound only in "Sound mode".
  void UpdateRunModeControls();

 private:
  std::string address_;
  std::array<int, 5> selections_{-1, -1, -1, -1, -1};
  bool programEnabled_ = true;
  bool soundEnabled_ = true;
};

}  // namespace tavrik
