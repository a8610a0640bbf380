#include "settings/busy_text.h"

#include "core/user_text.h"

namespace tavrik {

namespace {
const UserTemplate kBusy{TAVRIK_TEXT("ModelText", "%1 is busy: %2."), {Piece::Data, Piece::Word}};
// Without a template of its own the line would be taken for a pane line,
// its "is busy" for part of the device's label.
const UserTemplate kBusyLine{TAVRIK_TEXT("ModelText", "%1 is busy: %2.\n"), {Piece::Data, Piece::Word}};
}  // namespace

std::string busyText(const std::string& label, const std::string& doing) { return kBusy({label, doing}); }

std::string busyLine(const std::string& label, const std::string& doing) { return kBusyLine({label, doing}); }

}  // namespace tavrik
