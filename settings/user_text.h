#pragma once
// Texts of the models that reach the user (warnings, outcome lines, labels,
// list entries). The models and the CLI say them in English; the window
// translates them where it shows them.
//
// TAVRIK_TEXT marks such a text where it is defined; lupdate takes it as
// QT_TRANSLATE_NOOP. Every marked text uses the context "ModelText", the
// one the window looks model texts up in. A text with %1.. placeholders is
// a template: a UserTemplate fills it in English and makes it known to the
// window, which recognises a filled template, translates the template and
// fills it with the translated pieces.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define TAVRIK_TEXT(context, text) text

namespace tavrik {

inline constexpr const char* kModelTextContext = "ModelText";

// pattern with %1..%9 replaced by args[0]..args[8] in one pass, so that an
// argument holding "%1" stays as it is.
std::string fillText(std::string_view pattern, const std::vector<std::string>& args);

// The arguments that make fillText(pattern, args) == text, or nullopt when
// text is no filling of pattern. Each argument holds at least one character;
// where several splits fit, the earlier arguments are the shortest.
std::optional<std::vector<std::string>> matchText(std::string_view pattern, std::string_view text);

// A marked template, defined once at namespace scope where it is used:
//   const UserTemplate kTooLong{TAVRIK_TEXT("ModelText", "holds at most %1 characters (%2 given)")};
// Every template a program links is known to userTemplates() before main()
// (define none inside a function: the list is read from any thread).
class UserTemplate {
 public:
  explicit UserTemplate(std::string_view pattern);
  std::string operator()(std::initializer_list<std::string> args) const;
  std::string_view pattern() const { return pattern_; }

 private:
  std::string_view pattern_;
};

// Every template defined so far, the most specific (most fixed characters)
// first.
std::vector<std::string_view> userTemplates();

}  // namespace tavrik
