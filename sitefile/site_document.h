#pragma once
// The site file in memory: the device list of a rig and, per device, its
// settings as the dialogs read them (named page values and the raw blocks).
// docs/site-file.md describes the JSON form (site_json.h).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/summary_info.h"

namespace tavrik::site {

constexpr int kFormatVersion = 1;

using Bytes = std::vector<std::uint8_t>;

struct SiteValue {
  std::string name;   // "basic.ip_type", as `show` names it
  std::string value;  // secrets are "********" unless the file holds them
  bool enabled = true;
};

// What reading one device gave.
struct SavedSettings {
  std::string error;  // "" when every block was read, else what failed ("ports2: no answer")
  std::map<std::string, std::string> info;  // the Basic Information texts
  std::vector<SiteValue> values;
  std::map<std::string, Bytes> blocks;  // "info", "network", "ports1", "wireless", ... as read
  bool secrets = false;  // false: key and passphrase bytes were zeroed before saving
};

struct SiteDevice {
  SummaryInfo record;     // the 88 bytes as the device sent them
  std::string found;      // when it answered, "2026-12-13T21:05:00Z"
  std::string interface;  // the local address that heard it ("" when unknown)
  std::optional<SavedSettings> settings;  // nullopt: exported without settings
};

struct SiteDocument {
  int version = kFormatVersion;
  std::string created;  // UTC, as found
  std::vector<SiteDevice> devices;
};

}  // namespace tavrik::site
