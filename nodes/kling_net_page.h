#pragma once
// The Gannet-EM's "Kling-Net Settings" page: pixel width and height as
// decimal text and the pixel colours.
#include <string>

#include "nodes/block_page.h"
#include "settings/choice_list.h"
#include "settings/number_field.h"
#include "nodes/kling_net_block.h"

namespace tavrik {

enum class KlingNetField { Width, Height };

class KlingNetPageModel : public BlockPage {
 public:
  static ChoiceList colorList();  // "RGB", "RGBW"
  static NumberRule ruleOf(KlingNetField field);  // 0 to 65535, the two bytes' bound

  const std::string& width() const { return width_; }
  const std::string& height() const { return height_; }
  int colors() const { return colors_; }

  void setText(KlingNetField field, std::string text);
  void setColors(int index);

  void showBlock(const KlingNetBlock& block) override;
  // Each size is a whole number from 0 to 65535, little-endian; any other
  // text is reported and the block is not to be written.
  PortCandidate buildCandidate(const KlingNetBlock& lastRead) override;

 private:
  std::string width_;
  std::string height_;
  int colors_ = -1;
};

}  // namespace tavrik
