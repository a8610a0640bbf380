/*
 * Fills the busy template with the device label as data and the activity as a marked word.
 */
#include "settings/busy_text.h"

#include "core/user_text.h"

namespace tavrik {

namespace {
const UserTemplate kBusy{TAVRIK_TEXT("ModelText", "%1 is busy: %2."), {Piece::Data, Piece::Word}};
}  // namespace

std::string busyText(const std::string& label, const std::string& doing) { return kBusy({label, doing}); }

}  // namespace tavrik
