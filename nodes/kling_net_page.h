#pragma once
// The Gannet-EM's "Kling-Net Settings" page: pixel width and height as
// decimal text and the pixel colours.
#include <string>

#include "nodes/block_page.h"
#include "settings/choice_list.h"
#include "nodes/kling_net_block.h"

namespace tavrik {

enum class KlingNetField { Width, Height };

class KlingNetPageModel : public BlockPage {
 public:
  static ChoiceList colorList();  // "RGB", "RGBW"

  const std::string& width() const { return width_; }
  const std::string& height() const { return height_; }
  int colors() const { return colors_; }

  void setText(KlingNetField field, std::string text);
  void setColors(int index);

  void showBlock(const KlingNetBlock& block) override;
  // Each size is the text's leading number, its low 16 bits little-endian.
  // Text that does not begin with a digit is reported (the sizes have no
  // other limit) and the block then keeps that size as read.
  PortCandidate buildCandidate(const KlingNetBlock& lastRead) override;

 private:
  std::string width_;
  std::string height_;
  int colors_ = -1;
};

}  // namespace tavrik
