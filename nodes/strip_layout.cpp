/*
 * Keeps the strip group's Net, Sub-Uni and two list selections, and moves them between the page
 * and the block that holds them. Each show method reads a block into the fields and lists and
 * rewrites the title line. Each build method starts from a copy of the last-read block, writes
 * only the group's own bytes over it and seals it. StripBlockPage picks the show and build pair by
 * its StripPart, so several pages can share one model and its fields. Typed Net or Sub-Uni goes
 * through takeValues, whose issue the strip and Lyra-output candidates also carry.
 */
#include "nodes/strip_layout.h"

#include <array>

#include "core/universe_text.h"
#include "core/user_text.h"

namespace tavrik {

namespace {

constexpr std::size_t kMaxEntries = 255;
constexpr std::uint8_t kLyraFrameRate = 35;

// "1", "2", ... "255": the entries of the numeric lists.
ChoiceList countingList(std::size_t entries) {
  // The strings are built once into a static array, so the string_views in the table below stay
  // valid for the program's life; texts[i] holds i + 1, so entry 0 reads "1".
  static const auto texts = [] {
    std::array<std::string, kMaxEntries> t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = std::to_string(i + 1);
    return t;
  }();
  static const auto table = [] {
    std::array<std::string_view, kMaxEntries> v;
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = texts[i];
    return ChoiceTable(v);
  }();
  // Every list shares the one 255-entry table and is cut to its own length, so countingList(4)
  // gives "1" to "4".
  return ChoiceList(table).first(entries);
}

constexpr std::uint32_t kMaxNet = 127;  // "Net(0-127):", seven bits in the strip block
constexpr std::uint32_t kMaxSubUni = 255;

// Takes the number by the field's own rule and tags any issue with that field, so the page can
// tell which control it belongs to.
std::optional<FieldIssue> takeField(NumberField& number, PortField field) {
  auto issue = takeNumber(number, StripLayoutModel::ruleOf(field));
  if (issue) issue->field = field;
  return issue;
}

// Keeps the low byte only, so a value past 255 wraps: 300 gives 44.
std::uint8_t low8(std::uint32_t v) { return static_cast<std::uint8_t>(v & 0xFF); }

}  // namespace

ChoiceList StripLayoutModel::unisPerPortList() { return countingList(4); }
ChoiceList StripLayoutModel::numberOfPortsList() const {
  return countingList(static_cast<std::size_t>(portsOffered_));
}

// Both fields are taken again, not just Net, and the line is rewritten whatever the outcome; the
// issue is only returned for the page to show.
std::optional<FieldIssue> StripLayoutModel::onNetEdited(std::string text) {
  net_.text = std::move(text);
  auto issue = takeValues();
  UpdateStripLine();
  return issue;
}

std::optional<FieldIssue> StripLayoutModel::onSubUniEdited(std::string text) {
  subUni_.text = std::move(text);
  auto issue = takeValues();
  UpdateStripLine();
  return issue;
}

// Net is checked first, so a Sub-Uni issue is reported only while Net is valid.
std::optional<FieldIssue> StripLayoutModel::takeValues() {
  if (auto issue = takeField(net_, PortField::Net)) return issue;
  return takeField(subUni_, PortField::Universe);
}

NumberRule StripLayoutModel::ruleOf(PortField field) {
  if (field == PortField::Net) return {TAVRIK_TEXT("ModelText", "Net"), 0, kMaxNet};
  return {TAVRIK_TEXT("ModelText", "Sub-Uni"), 0, kMaxSubUni};
}

void StripLayoutModel::UpdateStripLine() {
  title_ = "STRIP UNIVERSE = " + universeNumberText(portAddress());
}

// Example: Net 3 and Sub-Uni 16 give 3 * 256 + 16 = 784.
std::uint32_t StripLayoutModel::portAddress() const {
  return static_cast<std::uint32_t>(low8(net_.value)) * 256 + low8(subUni_.value);
}

// The number-of-ports list is built from portsOffered_, so byte 25 must be stored before the count
// becomes a selection. The count byte is one-based: a count of 2 selects index 1 ("2"), and a
// count of 0 passes -1 to clampSelection.
void StripLayoutModel::showLists(const PortBlock& block) {
  unisPerPort_ = selectionFromByte(unisPerPortList(), block[stripblock::kUnisPerPort]);
  portsOffered_ = block[stripblock::kPortsOffered];
  const int count = block[stripblock::kPortCount];
  numberOfPorts_ = clampSelection(numberOfPortsList(), count - 1);
}

// Lists that show no selection leave their bytes as read.
void StripLayoutModel::putLists(PortBlock& block) const {
  block[stripblock::kUnisPerPort] = byteFromSelection(unisPerPort_, block[stripblock::kUnisPerPort]);
  // Writes the position plus one, so selection 0 writes 1; with no selection (-1) the byte keeps
  // its read value.
  if (numberOfPorts_ >= 0) block[stripblock::kPortCount] = static_cast<std::uint8_t>(numberOfPorts_ + 1);
}

void StripLayoutModel::showStripBlock(const StripSettingsBlock& block) {
  showLists(block);
  // Only the low seven bits are shown: a byte of 0x85 shows Net 5.
  net_.show(block[stripblock::kNet] & stripblock::kNetMask);
  subUni_.show(block[stripblock::kSubUni]);
  UpdateStripLine();
}

PortCandidate StripLayoutModel::buildStripBlock(const StripSettingsBlock& lastRead) {
  // The copy keeps every byte this group does not own, and the issue travels with the candidate
  // even though the values below are still written.
  PortCandidate candidate{lastRead, takeValues()};
  PortBlock& block = candidate.block;
  putLists(block);
  block[stripblock::kSubUni] = low8(subUni_.value);
  // The device ignores bit 7, so the block carries it cleared.
  block[stripblock::kNet] = static_cast<std::uint8_t>(net_.value & stripblock::kNetMask);
  // Sealing comes after the last write, so no byte changes after it.
  sealPortBlock(block);
  return candidate;
}

void StripLayoutModel::showLyraOutput(const PortBlock& block) {
  // Only Net and Sub-Uni are read from slot 0, and Net is taken as a full byte here, with no
  // seven-bit mask.
  const auto slot = portRecord(block, 0);
  net_.show(slot[portrec::kNet]);
  subUni_.show(slot[portrec::kSubUni]);
  UpdateStripLine();
}

PortCandidate StripLayoutModel::buildLyraOutput(const PortBlock& lastRead) {
  PortCandidate candidate{lastRead, takeValues()};
  const auto slot = portRecord(candidate.block, 0);
  // Mode, merge, unicast and frame rate are overwritten with fixed values on every build, whatever
  // the device sent.
  slot[portrec::kMode] = 1;  // Output
  slot[portrec::kMerge] = 0;  // OFF
  slot[portrec::kUnicast] = 0;
  // Clears the four bytes of the unicast IP.
  std::fill_n(slot.begin() + portrec::kUnicastIp, 4, std::uint8_t{0});
  slot[portrec::kNet] = low8(net_.value);
  slot[portrec::kSubUni] = low8(subUni_.value);
  slot[portrec::kFrameRate] = kLyraFrameRate;
  sealPortBlock(candidate.block);
  return candidate;
}

void StripLayoutModel::showLyraLayout(const PortBlock& block) { showLists(block); }

PortCandidate StripLayoutModel::buildLyraLayout(const PortBlock& lastRead) {
  // This block holds no typed numbers, so it never carries an issue.
  PortCandidate candidate{lastRead, std::nullopt};
  putLists(candidate.block);
  sealPortBlock(candidate.block);
  return candidate;
}

void StripBlockPage::showBlock(const PortBlock& block) {
  switch (part_) {
    case StripPart::StripBlock: return model_.showStripBlock(block);
    case StripPart::LyraOutput: return model_.showLyraOutput(block);
    // LyraLayout leaves the switch and reaches the layout call below, as does any part other than
    // the first two.
    case StripPart::LyraLayout: break;
  }
  model_.showLyraLayout(block);
}

PortCandidate StripBlockPage::buildCandidate(const PortBlock& lastRead) {
  switch (part_) {
    case StripPart::StripBlock: return model_.buildStripBlock(lastRead);
    case StripPart::LyraOutput: return model_.buildLyraOutput(lastRead);
    case StripPart::LyraLayout: break;
  }
  return model_.buildLyraLayout(lastRead);
}

}  // namespace tavrik
