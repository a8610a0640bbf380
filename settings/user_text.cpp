/*
 * Fills %1..%9 templates with argument texts and, going the other way, recovers the arguments from
 * a text a template was filled into. Each UserTemplate adds its pattern to a function-static list
 * when it is constructed, and userTemplates hands out a copy of that list ordered by how many
 * fixed characters each pattern has. matchText sizes one argument slot per placeholder number and
 * passes them to matchFrom, which walks the pattern recursively and backtracks over argument
 * lengths.
 */
#include "settings/user_text.h"

#include <algorithm>

namespace tavrik {

namespace {

// Templates register during static initialisation, from any file: a
// function-local list exists before the first of them.
std::vector<std::string_view>& registry() {
  static std::vector<std::string_view> templates;
  return templates;
}

// The placeholder's number at text[i] ("%3" -> 3), or 0.
int placeholderAt(std::string_view text, std::size_t i) {
  // The caller must give i < text.size(). Only a single digit 1 to 9 counts: "%0" and a trailing
  // "%" are literal, and "%12" is placeholder 1 followed by a literal '2'.
  if (text[i] != '%' || i + 1 >= text.size() || text[i + 1] < '1' || text[i + 1] > '9') return 0;
  return text[i + 1] - '0';
}

// Counts the characters outside placeholders: "%1 of %2" has 8 characters, minus 2 for each
// placeholder, gives 4.
std::size_t fixedLength(std::string_view pattern) {
  std::size_t length = pattern.size();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (placeholderAt(pattern, i) != 0) length -= 2;
  }
  return length;
}

// args has one slot per placeholder number, and an empty slot means that placeholder is not bound
// yet.
bool matchFrom(std::string_view pattern, std::string_view text, std::vector<std::string>& args) {
  if (pattern.empty()) return text.empty();
  const int n = placeholderAt(pattern, 0);
  if (n == 0) return !text.empty() && text[0] == pattern[0] && matchFrom(pattern.substr(1), text.substr(1), args);
  // matchText sized args to the highest placeholder number, so n - 1 is always in range.
  auto& arg = args[static_cast<std::size_t>(n - 1)];
  // A placeholder seen before must hold the same text again.
  if (!arg.empty()) return text.starts_with(arg) && matchFrom(pattern.substr(2), text.substr(arg.size()), args);
  // Tries lengths from 1 upward, so an argument is never empty and earlier placeholders take the
  // shortest text that still lets the rest match.
  for (std::size_t length = 1; length <= text.size(); ++length) {
    arg = std::string(text.substr(0, length));
    if (matchFrom(pattern.substr(2), text.substr(length), args)) return true;
  }
  // Unbinds the slot on failure, so a caller that backtracks sees this placeholder as free again.
  arg.clear();
  return false;
}

}  // namespace

std::string fillText(std::string_view pattern, const std::vector<std::string>& args) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const int n = placeholderAt(pattern, i);
    // A placeholder with no matching argument stays literal: "%3" given two arguments is copied as
    // "%3".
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
  int count = 0;
  // The slot count comes from the highest number, not from how many placeholders appear: a pattern
  // holding only "%2" gets two slots.
  for (std::size_t i = 0; i < pattern.size(); ++i) count = std::max(count, placeholderAt(pattern, i));
  std::vector<std::string> args(static_cast<std::size_t>(count));
  if (!matchFrom(pattern, text, args)) return std::nullopt;
  return args;
}

// Keeps only a view of pattern, so its characters must outlive the template, as a string literal
// does.
UserTemplate::UserTemplate(std::string_view pattern) : pattern_(pattern) { registry().push_back(pattern); }

std::string UserTemplate::operator()(std::initializer_list<std::string> args) const {
  return fillText(pattern_, std::vector<std::string>(args));
}

std::vector<std::string_view> userTemplates() {
  // Works on a copy, and stable_sort keeps equally specific templates in the order they
  // registered.
  std::vector<std::string_view> templates = registry();
  std::stable_sort(templates.begin(), templates.end(),
                   [](std::string_view a, std::string_view b) { return fixedLength(a) > fixedLength(b); });
  return templates;
}

}  // namespace tavrik
