#pragma once
// Replacing a file the user named with new contents, so that it is never
// seen half written and nothing else is touched: the text goes to a new
// file with a unique name, created exclusively beside the target (never
// an existing file or link of that name), synced, then renamed over it.
#include <filesystem>
#include <string>
#include <string_view>

namespace tavrik {

// Writes text to path. An existing path must be a regular file, or a
// symbolic link to one (that file is replaced); a folder, a FIFO, a device
// or a dangling link is refused by name. ownerOnly: the file is readable
// by its owner alone from its creation on (it holds secrets); else its
// permissions are as the umask allows. "" on success, else a message that
// starts with path; on failure the old file is left as it was.
std::string replaceFile(const std::filesystem::path& path, std::string_view text, bool ownerOnly);

}  // namespace tavrik
