#pragma once
// The site file's JSON form (docs/site-file.md). Writing never fails;
// reading checks the whole document before anything is used and never
// throws: a bad file comes back as one message naming the place
// ("devices[3].settings.blocks.network: not hex").
#include <cstddef>
#include <string>
#include <string_view>

#include "sitefile/site_document.h"

namespace tavrik::site {

// Bounds a hostile file cannot pass.
constexpr std::size_t kMaxFileBytes = std::size_t{32} << 20;
constexpr std::size_t kMaxDevices = 65536;
constexpr std::size_t kMaxBlocks = 16;
constexpr std::size_t kMaxBlockBytes = 1024;
constexpr std::size_t kMaxValues = 1024;
constexpr std::size_t kMaxText = 4096;
constexpr int kMaxDepth = 16;

// The document as indented JSON. Device texts that are not UTF-8 show
// with replacement characters in the readable fields; the record's hex
// keeps every byte.
std::string toJson(const SiteDocument& document);

struct ParsedSite {
  bool ok = false;
  SiteDocument document;
  std::string error;  // with !ok: "devices[3].settings.blocks.network: not hex"
};

ParsedSite parseSite(std::string_view text);

// Reads and parses the file at path (at most kMaxFileBytes); the message
// starts with the path.
ParsedSite readSiteFile(const std::string& path);

// Writes the text to path through a temporary file renamed over it, so
// that a failed write leaves the old file whole; owner-only permissions
// when privateFile. "" on success, else a message.
std::string writeSiteFile(const std::string& path, const std::string& text, bool privateFile);

// "2026-12-13T21:05:00Z" for now.
std::string utcNow();

}  // namespace tavrik::site
