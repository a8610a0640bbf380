/*
 * Ties a block's name and size to model callbacks and keeps the staged copy that build prefers.
 */
#include "settings/block_binding.h"

namespace tavrik {

BlockBinding::BlockBinding(std::string name, std::size_t size, Access access)
    : name_(std::move(name)), size_(size), access_(std::move(access)) {}

bool BlockBinding::stage(const BlockBytes& saved) {
  if (readOnly() || saved.size() != size_ || !lastRead()) return false;
  // staged_ changes only once the model accepts the copy.
  if (!access_.show(saved)) return false;
  staged_ = saved;
  return true;
}

BuiltBlock BlockBinding::build() const { return access_.build(staged_ ? *staged_ : *lastRead()); }

}  // namespace tavrik
