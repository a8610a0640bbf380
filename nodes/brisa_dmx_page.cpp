/*
 * Maps the BrisaHub's port block 2 onto the address text and five list selections. kListBytes ties
 * each selection, in BrisaList order, to its byte and says whether the byte is the position plus
 * 1. buildCandidate works over a copy of lastRead, so any byte the page does not write stays as
 * read, and it seals the result. The run mode selection decides which of the program, speed and
 * sound controls are enabled.
 */
#include "nodes/brisa_dmx_page.h"

#include <array>

#include "core/bytes.h"
#include "core/user_text.h"

namespace tavrik {

namespace {

using namespace std::string_view_literals;

// Positions of "Auto mode" and "Sound mode" in kRunModes.
constexpr int kAutoMode = 2;
constexpr int kSoundMode = 3;

constexpr ChoiceTable kChannelModes{std::array<ChoiceEntry, 8>{{{"mode1", TAVRIK_TEXT("ModelText", "Mode 1"), {}},
                                                                 {"mode2", TAVRIK_TEXT("ModelText", "Mode 2"), {}},
                                                                 {"mode3", TAVRIK_TEXT("ModelText", "Mode 3"), {}},
                                                                 {"mode4", TAVRIK_TEXT("ModelText", "Mode 4"), {}},
                                                                 {"mode5", TAVRIK_TEXT("ModelText", "Mode 5"), {}},
                                                                 {"mode6", TAVRIK_TEXT("ModelText", "Mode 6"), {}},
                                                                 {"mode7", TAVRIK_TEXT("ModelText", "Mode 7"), {}},
                                                                 {"mode8", TAVRIK_TEXT("ModelText", "Mode 8"), {}}}}};
constexpr ChoiceTable kRunModes{std::array<ChoiceEntry, 4>{{{"normal", TAVRIK_TEXT("ModelText", "Normal mode"), {}},
                                                            {"slave", TAVRIK_TEXT("ModelText", "Slave mode"), {}},
                                                            {"auto", TAVRIK_TEXT("ModelText", "Auto mode"), {}},
                                                            {"sound", TAVRIK_TEXT("ModelText", "Sound mode"), {}}}}};
// Thirty entries; speed and sound use only the first nine.
constexpr ChoiceTable kPrograms{std::array{"1"sv,  "2"sv,  "3"sv,  "4"sv,  "5"sv,  "6"sv,  "7"sv,  "8"sv,  "9"sv,  "10"sv,
                               "11"sv, "12"sv, "13"sv, "14"sv, "15"sv, "16"sv, "17"sv, "18"sv, "19"sv, "20"sv,
                               "21"sv, "22"sv, "23"sv, "24"sv, "25"sv, "26"sv, "27"sv, "28"sv, "29"sv, "30"sv}};
constexpr std::uint32_t kMaxAddress = 0xFFFF;  // two bytes
constexpr std::size_t kNineSteps = 9;  // speed and sound: "1" to "9"

// Where each list travels, and whether its byte is the position plus 1.
struct ListByte {
  std::size_t offset;
  int shift;
};
// Entry i belongs to the BrisaList with value i, because showBlock casts i to BrisaList, so this
// order must follow the enum's. For example, a program byte of 5 has shift 1 and so shows position
// 4, the entry "5".
constexpr std::array kListBytes{
    ListByte{brisablock::kChannelMode, 0}, ListByte{brisablock::kRunMode, 0}, ListByte{brisablock::kProgram, 1},
    ListByte{brisablock::kSpeed, 1}, ListByte{brisablock::kSound, 1},
};

}  // namespace

ChoiceList BrisaDmxPageModel::listOf(BrisaList list) {
  switch (list) {
    case BrisaList::ChannelMode: return kChannelModes;
    case BrisaList::RunMode: return kRunModes;
    case BrisaList::Program: return kPrograms;
    case BrisaList::Speed:
    case BrisaList::Sound: break;
  }
  // Speed and Sound fall through to the first nine program entries, "1" to "9".
  return ChoiceList(kPrograms).first(kNineSteps);
}

NumberRule BrisaDmxPageModel::addressRule() { return {"DMX Address", 0, kMaxAddress}; }

void BrisaDmxPageModel::select(BrisaList list, int index) {
  selections_[static_cast<std::size_t>(list)] = clampSelection(listOf(list), index);
  if (list == BrisaList::RunMode) UpdateRunModeControls();
}

void BrisaDmxPageModel::showBlock(const BrisaDmxBlock& block) {
  address_ = std::to_string(getU16LE(block, brisablock::kDmxAddress));
  for (std::size_t i = 0; i < kListBytes.size(); ++i) {
    // A program byte of 0 gives position -1 and a channel mode byte of 9 gives 9, both outside
    // their lists, and clampSelection turns them into no selection.
    const int position = block[kListBytes[i].offset] - kListBytes[i].shift;
    selections_[i] = clampSelection(listOf(static_cast<BrisaList>(i)), position);
  }
  UpdateRunModeControls();
}

PortCandidate BrisaDmxPageModel::buildCandidate(const BrisaDmxBlock& lastRead) {
  PortCandidate candidate{lastRead, std::nullopt};
  // With an issue, the address bytes stay as read while the lists are still written and the block
  // sealed, so the caller must check issue before writing.
  candidate.issue = checkNumber(address_, addressRule());
  if (!candidate.issue)
    putU16LE(candidate.block, brisablock::kDmxAddress, static_cast<std::uint16_t>(*parseWholeNumber(address_)));
  for (std::size_t i = 0; i < kListBytes.size(); ++i) {
    // A list that shows no selection leaves its byte as read.
    if (selections_[i] < 0) continue;
    // For example, program position 4 is written as byte 5.
    candidate.block[kListBytes[i].offset] = static_cast<std::uint8_t>(selections_[i] + kListBytes[i].shift);
  }
  sealPortBlock(candidate.block);
  return candidate;
}

void BrisaDmxPageModel::UpdateRunModeControls() {
  const int run = selection(BrisaList::RunMode);
  // With no run mode selected (-1), program, speed and sound are all disabled.
  programEnabled_ = run == kAutoMode;
  soundEnabled_ = run == kSoundMode;
}

}  // namespace tavrik
