#include "core/user_text.h"

#include <algorithm>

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

bool holds(Piece kind, std::string_view text) {
  if (kind == Piece::Number) return isNumber(text);
  if (kind == Piece::Item) return text.find("; ") == std::string_view::npos;
  return true;
}

// kinds[i]: what placeholder %(i + 1) holds; one left out holds data.
bool matchFrom(std::string_view pattern, std::string_view text, std::vector<std::string>& args,
               const std::vector<Piece>& kinds) {
  if (pattern.empty()) return text.empty();
  const int n = placeholderAt(pattern, 0);
  if (n == 0)
    return !text.empty() && text[0] == pattern[0] && matchFrom(pattern.substr(1), text.substr(1), args, kinds);
  const auto index = static_cast<std::size_t>(n - 1);
  auto& arg = args[index];
  // A placeholder seen before must hold the same text again.
  if (!arg.empty())
    return text.starts_with(arg) && matchFrom(pattern.substr(2), text.substr(arg.size()), args, kinds);
  for (std::size_t length = 1; length <= text.size(); ++length) {
    arg = std::string(text.substr(0, length));
    if (index < kinds.size() && !holds(kinds[index], arg)) continue;
    if (matchFrom(pattern.substr(2), text.substr(length), args, kinds)) return true;
  }
  arg.clear();
  return false;
}

std::optional<std::vector<std::string>> matchWith(std::string_view pattern, std::string_view text,
                                                  const std::vector<Piece>& kinds) {
  int count = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) count = std::max(count, placeholderAt(pattern, i));
  std::vector<std::string> args(static_cast<std::size_t>(count));
  if (!matchFrom(pattern, text, args, kinds)) return std::nullopt;
  return args;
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

std::vector<const UserTemplate*> userTemplates() {
  std::vector<const UserTemplate*> templates = registry();
  std::stable_sort(templates.begin(), templates.end(), [](const UserTemplate* a, const UserTemplate* b) {
    return fixedLength(a->pattern()) > fixedLength(b->pattern());
  });
  return templates;
}

}  // namespace tavrik
