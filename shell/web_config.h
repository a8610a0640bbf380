#pragma once
// The device's own web page: "http://a.b.c.d" of its record's address.
#include <functional>
#include <string>

#include "core/summary_info.h"

namespace tavrik {

// The page address of a device: no port, no path, no trailing slash.
std::string webConfigUrl(const SummaryInfo& info);

// Hands an address to the system's default browser; the result is not examined.
using UrlOpener = std::function<void(const std::string& url)>;

// The real opener (QDesktopServices).
void openUrlInBrowser(const std::string& url);

}  // namespace tavrik
