// A block binding stages only what its model takes, and builds over the
// staged copy, else over the copy last read.
#include "settings/block_binding.h"

#include <gtest/gtest.h>

#include <array>

namespace tavrik {
namespace {

using Block = std::array<std::uint8_t, 4>;

// A model that holds one block and a page that adds its offset to byte 0,
// refusing while the offset is 0xFF.
struct FakeModel {
  std::optional<Block> read;
  bool takesSaved = true;
  std::optional<Block> shown;
  std::uint8_t offset = 1;
};

BlockBinding bindingOf(FakeModel& m) {
  return bindBlock<Block>("ports1", {copyOf(m.read),
                                     [&m](const Block& saved) {
                                       if (m.takesSaved) m.shown = saved;
                                       return m.takesSaved;
                                     },
                                     [&m](const Block& base, std::string* refusal) -> std::optional<Block> {
                                       if (m.offset == 0xFF) {
                                         *refusal = "ports1.offset: 255 is not between 0 and 254";
                                         return std::nullopt;
                                       }
                                       Block built = base;
                                       built[0] = static_cast<std::uint8_t>(built[0] + m.offset);
                                       return built;
                                     }});
}

TEST(BlockBinding, StagesOnlyAReadBlockOfItsSizeThatTheModelTakes) {
  struct Case {
    const char* what;
    bool read;
    bool takesSaved;
    std::size_t size;
    bool staged;
  };
  const Case cases[] = {
      {"staged", true, true, 4, true},
      {"never read", false, true, 4, false},
      {"another size", true, true, 5, false},
      {"refused by the model", true, false, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeModel model;
    if (c.read) model.read = Block{10, 11, 12, 13};
    model.takesSaved = c.takesSaved;
    BlockBinding binding = bindingOf(model);
    EXPECT_EQ(binding.size(), 4u);
    EXPECT_EQ(binding.stage(BlockBytes(c.size, 40)), c.staged);
    EXPECT_EQ(model.shown.has_value(), c.staged);
    if (!c.read) continue;
    // Built over the staged copy when one was taken, else over the copy read.
    const BlockBytes expected = c.staged ? BlockBytes{41, 40, 40, 40} : BlockBytes{11, 11, 12, 13};
    EXPECT_EQ(binding.build().bytes, expected);
  }
}

TEST(BlockBinding, BuildPassesThePagesRefusalOn) {
  FakeModel model;
  model.read = Block{1, 2, 3, 4};
  model.offset = 0xFF;
  const BuiltBlock built = bindingOf(model).build();
  EXPECT_EQ(built.bytes, std::nullopt);
  EXPECT_EQ(built.refusal, "ports1.offset: 255 is not between 0 and 254");
}

TEST(BlockBinding, ReadOnlyBlockIsListedButNeverStaged) {
  std::optional<Block> info = Block{5, 6, 7, 8};
  BlockBinding binding = bindReadOnly<Block>("info", copyOf(info));
  EXPECT_TRUE(binding.readOnly());
  EXPECT_EQ(binding.lastRead(), (BlockBytes{5, 6, 7, 8}));
  EXPECT_FALSE(binding.stage(BlockBytes{1, 2, 3, 4}));
}

}  // namespace
}  // namespace tavrik
