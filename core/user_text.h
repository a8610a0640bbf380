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
// fills it with its pieces, translating only those that hold model words.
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

// What a placeholder holds. Data (a device's name, an address, a value the
// user typed) is shown as it is, even where it happens to read like a
// marked text; a number is data of digits only, so that a text is not
// taken for a number template with a label inside its number; a model word
// (a marked text or a filled template) is translated with the template
// around it. An item is data inside one of several lines joined with "; "
// (the shared-universe groups): it holds no "; ", so that it does not take
// in the lines after its own.
enum class Piece { Data, Number, Word, Item };

// A marked template, defined once at namespace scope where it is used:
//   const UserTemplate kTooLong{TAVRIK_TEXT("ModelText", "holds at most %1 characters (%2 given)")};
//   const UserTemplate kRefusal{TAVRIK_TEXT("ModelText", "%1: %2 Nothing was written."), {Piece::Word, Piece::Word}};
// pieces gives the kinds of %1, %2.. in order; a placeholder it leaves out
// holds data. Every template a program links is known to userTemplates()
// before main() (define none inside a function: the list is read from any
// thread).
class UserTemplate {
 public:
  explicit UserTemplate(std::string_view pattern, std::initializer_list<Piece> pieces = {});
  std::string operator()(std::initializer_list<std::string> args) const;
  std::string_view pattern() const { return pattern_; }
  // The pieces that fill this template to text, each of its kind, or
  // nullopt; where several splits fit, the earlier pieces are the shortest.
  std::optional<std::vector<std::string>> match(std::string_view text) const;
  // Whether placeholder %(index + 1) holds a model word.
  bool holdsWord(std::size_t index) const { return index < pieces_.size() && pieces_[index] == Piece::Word; }

 private:
  std::string_view pattern_;
  std::vector<Piece> pieces_;
};

// Every template defined so far, the most specific (most fixed characters)
// first.
const std::vector<const UserTemplate*>& userTemplates();

}  // namespace tavrik
