#pragma once
// One block of a family bound to the model that reads it: its name and
// size, the copy last read or written, a saved copy staged over it, and
// how the pages show a saved copy and build the block. The device-settings
// interface lists, stages and previews every family's blocks through its
// table of bindings; the model keeps its exchanges.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "settings/block_bytes.h"

namespace tavrik {

// What the pages make of a block: its bytes, or (bytes nullopt) the
// refusal naming the setting a page refuses.
struct BuiltBlock {
  std::optional<BlockBytes> bytes;
  std::string refusal;
};

class BlockBinding {
 public:
  // How the family's model holds the block.
  struct Access {
    // The copy last read or written; nullopt until the block was read.
    std::function<std::optional<BlockBytes>()> lastRead;
    // Shows a saved copy on its page and makes it the base Apply builds
    // on; false when the model refuses it. Empty for a read-only block.
    std::function<bool(const BlockBytes& saved)> show;
    // The block the pages build over base. Empty for a read-only block.
    std::function<BuiltBlock(const BlockBytes& base)> build;
  };

  BlockBinding(std::string name, std::size_t size, Access access);

  const std::string& name() const { return name_; }
  std::size_t size() const { return size_; }
  bool readOnly() const { return !access_.build; }
  std::optional<BlockBytes> lastRead() const { return access_.lastRead(); }

  // Shows a saved copy and keeps it as the base of build(). False, with
  // nothing changed, for a read-only block, one not read yet or a copy of
  // another size.
  bool stage(const BlockBytes& saved);
  // The block the pages build over the staged copy, else over lastRead().
  // Call only for a block that was read and is not read only.
  BuiltBlock build() const;

 private:
  std::string name_;
  std::size_t size_;
  Access access_;
  std::optional<BlockBytes> staged_;
};

// A binding over a model that keeps the block as a typed array: lastRead
// gives a pointer to the copy (nullptr until read); show and build take
// and give the typed block, and build may refuse.
template <class Block>
struct TypedAccess {
  std::function<const Block*()> lastRead;
  std::function<bool(const Block&)> show;
  std::function<std::optional<Block>(const Block& base, std::string* refusal)> build;
};

template <class Block>
BlockBinding bindBlock(std::string name, TypedAccess<Block> typed) {
  BlockBinding::Access access;
  access.lastRead = [copy = typed.lastRead]() -> std::optional<BlockBytes> {
    const Block* block = copy();
    if (!block) return std::nullopt;
    return bytesOf(*block);
  };
  if (typed.show) access.show = [show = typed.show](const BlockBytes& saved) { return show(blockOf<Block>(saved)); };
  if (typed.build) {
    access.build = [build = typed.build](const BlockBytes& base) {
      BuiltBlock built;
      if (const auto block = build(blockOf<Block>(base), &built.refusal)) built.bytes = bytesOf(*block);
      return built;
    };
  }
  return BlockBinding(std::move(name), std::tuple_size_v<Block>, std::move(access));
}

// A block whose page builds it whatever the page holds: no refusal.
template <class Block>
BlockBinding bindBlock(std::string name, std::function<const Block*()> lastRead,
                       std::function<bool(const Block&)> show, std::function<Block(const Block&)> build) {
  return bindBlock(std::move(name),
                   TypedAccess<Block>{std::move(lastRead), std::move(show),
                                      [build = std::move(build)](const Block& base, std::string*) {
                                        return std::optional<Block>(build(base));
                                      }});
}

// A block no page edits (the information): listed, never staged or built.
template <class Block>
BlockBinding bindReadOnly(std::string name, std::function<const Block*()> lastRead) {
  TypedAccess<Block> typed;
  typed.lastRead = std::move(lastRead);
  return bindBlock(std::move(name), std::move(typed));
}

// A block the model keeps as std::optional<Block>, nullopt until read.
template <class Block>
std::function<const Block*()> copyOf(const std::optional<Block>& kept) {
  return [&kept]() { return kept ? &*kept : nullptr; };
}

}  // namespace tavrik
