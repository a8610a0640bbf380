/*
 * Turns the Kling-Net page's text and colour selection into a port block and back. showBlock reads
 * the two little-endian sizes as decimal text and the colour byte as a list selection.
 * buildCandidate starts from the last-read block, writes each size that passes its 0..65535 rule,
 * keeps the first failure as the candidate's issue, sets the colour byte and seals the check word
 * last.
 */
#include "nodes/kling_net_page.h"

#include <array>

#include "core/bytes.h"

namespace tavrik {

namespace {

using namespace std::string_view_literals;

constexpr ChoiceTable kColors{std::array{"RGB"sv, "RGBW"sv}};

constexpr std::uint32_t kMaxSize = 0xFFFF;  // two bytes each

// Puts a size's text into the block, or reports it and leaves the bytes.
void putSize(PortCandidate& candidate, std::size_t offset, const std::string& text, KlingNetField field) {
  const NumberRule rule = KlingNetPageModel::ruleOf(field);
  // A failing size leaves the last-read bytes in place, and only the first issue is kept, so a bad
  // width is reported ahead of a bad height.
  if (auto issue = checkNumber(text, rule)) {
    if (!candidate.issue) candidate.issue = std::move(issue);
    return;
  }
  putU16LE(candidate.block, offset, static_cast<std::uint16_t>(*parseWholeNumber(text)));
}

}  // namespace

ChoiceList KlingNetPageModel::colorList() { return kColors; }

NumberRule KlingNetPageModel::ruleOf(KlingNetField field) {
  return {field == KlingNetField::Width ? "Pixel width" : "Pixel height", 0, kMaxSize};
}

void KlingNetPageModel::setText(KlingNetField field, std::string text) {
  (field == KlingNetField::Width ? width_ : height_) = std::move(text);
}

void KlingNetPageModel::setColors(int index) { colors_ = clampSelection(colorList(), index); }

void KlingNetPageModel::showBlock(const KlingNetBlock& block) {
  width_ = std::to_string(getU16LE(block, klingnet::kPixelWidth));
  height_ = std::to_string(getU16LE(block, klingnet::kPixelHeight));
  colors_ = selectionFromByte(colorList(), block[klingnet::kPixelColors]);
}

PortCandidate KlingNetPageModel::buildCandidate(const KlingNetBlock& lastRead) {
  PortCandidate candidate{lastRead, std::nullopt};
  putSize(candidate, klingnet::kPixelWidth, width_, KlingNetField::Width);
  putSize(candidate, klingnet::kPixelHeight, height_, KlingNetField::Height);
  candidate.block[klingnet::kPixelColors] = byteFromSelection(colors_, lastRead[klingnet::kPixelColors]);
  // Sealing comes after every byte is set so the check word covers the final body; it runs even
  // when an issue was recorded.
  sealPortBlock(candidate.block);
  return candidate;
}

}  // namespace tavrik
