#include "core/user_text.h"

#include <algorithm>
#include <span>

namespace tavrik {

namespace {

// Templates register during static initialisation, from any file: a
// function-local list exists before the first of them.
std::vector<const UserTemplate*>& registry() {
  static std::vector<const UserTemplate*> templates;
  return templates;
}

// The placeholder's number at text[i] ("%3" -> 3), or 0.
int placeholderAt(std::string_view text, std::size_t i) {
  if (text[i] != '%' || i + 1 >= text.size() || text[i + 1] < '1' || text[i + 1] > '9') return 0;
  return text[i + 1] - '0';
}

std::size_t fixedLength(std::string_view pattern) {
  std::size_t length = pattern.size();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (placeholderAt(pattern, i) != 0) length -= 2;
  }
  return length;
}

bool isNumber(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether placeholder %(index + 1) may hold arg: one given as a number holds
// digits only, an item no "; ".
bool fits(std::span<const Piece> pieces, std::size_t index, std::string_view arg) {
  if (index >= pieces.size()) return true;
  if (pieces[index] == Piece::Number) return isNumber(arg);
  return pieces[index] != Piece::Item || arg.find("; ") == std::string_view::npos;
}

bool matchFrom(std::string_view pattern, std::string_view text, std::vector<std::string_view>& args,
               std::span<const Piece> pieces) {
  if (pattern.empty()) return text.empty();
  const int n = placeholderAt(pattern, 0);
  if (n == 0)
    return !text.empty() && text[0] == pattern[0] && matchFrom(pattern.substr(1), text.substr(1), args, pieces);
  const auto index = static_cast<std::size_t>(n - 1);
  auto& arg = args[index];
  // A placeholder seen before must hold the same text again.
  if (!arg.empty())
    return text.starts_with(arg) && matchFrom(pattern.substr(2), text.substr(arg.size()), args, pieces);
  for (std::size_t length = 1; length <= text.size(); ++length) {
    arg = text.substr(0, length);
    if (!fits(pieces, index, arg)) continue;
    if (matchFrom(pattern.substr(2), text.substr(length), args, pieces)) return true;
  }
  arg = {};
  return false;
}

// A quick necessary test before the full match: the text begins with the
// pattern's fixed start, ends with its fixed end and holds the fixed parts
// between in their order. Most texts fail it at once.
bool fixedPartsFit(std::string_view pattern, std::string_view text) {
  std::size_t from = 0;  // in text, where the next fixed part may begin
  std::size_t start = 0;  // in pattern, where the current fixed part begins
  bool first = true;
  for (std::size_t i = 0; i <= pattern.size(); ++i) {
    const bool end = i == pattern.size();
    if (!end && placeholderAt(pattern, i) == 0) continue;
    const std::string_view part = pattern.substr(start, i - start);
    if (first && !text.starts_with(part)) return false;
    if (end) return text.size() >= from + part.size() && text.ends_with(part);
    if (!first) {
      const std::size_t at = text.find(part, from);
      if (at == std::string_view::npos) return false;
      from = at;
    }
    from += part.size() + 1;  // a placeholder holds one character at least
    first = false;
    start = i + 2;
    ++i;
  }
  return true;
}

std::optional<std::vector<std::string>> matchWith(std::string_view pattern, std::string_view text,
                                                  std::span<const Piece> pieces) {
  if (!fixedPartsFit(pattern, text)) return std::nullopt;
  int count = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) count = std::max(count, placeholderAt(pattern, i));
  std::vector<std::string_view> args(static_cast<std::size_t>(count));
  if (!matchFrom(pattern, text, args, pieces)) return std::nullopt;
  return std::vector<std::string>(args.begin(), args.end());
}

}  // namespace

std::string fillText(std::string_view pattern, const std::vector<std::string>& args) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const int n = placeholderAt(pattern, i);
    if (n != 0 && static_cast<std::size_t>(n) <= args.size()) {
      text += args[static_cast<std::size_t>(n - 1)];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::optional<std::vector<std::string>> matchText(std::string_view pattern, std::string_view text) {
  return matchWith(pattern, text, {});
}

UserTemplate::UserTemplate(std::string_view pattern, std::initializer_list<Piece> pieces)
    : pattern_(pattern), pieces_(pieces) {
  registry().push_back(this);
}

std::optional<std::vector<std::string>> UserTemplate::match(std::string_view text) const {
  return matchWith(pattern_, text, pieces_);
}

std::string UserTemplate::operator()(std::initializer_list<std::string> args) const {
  return fillText(pattern_, std::vector<std::string>(args));
}

const std::vector<const UserTemplate*>& userTemplates() {
  // Sorted once, at the first call: every template registered before main().
  static const std::vector<const UserTemplate*> templates = [] {
    std::vector<const UserTemplate*> sorted = registry();
    std::stable_sort(sorted.begin(), sorted.end(), [](const UserTemplate* a, const UserTemplate* b) {
      return fixedLength(a->pattern()) > fixedLength(b->pattern());
    });
    return sorted;
  }();
  return templates;
}

}  // namespace tavrik
