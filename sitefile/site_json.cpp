/*
 * Converts a site document to JSON text and back. Writing builds an ordered_json tree, one device
 * at a time through deviceJson and settingsJson, and dumps it indented. Reading runs four stages
 * in order: the size limit, a raw scan for nesting depth, the parse filtered by SiteFields, and
 * parseDocument. parseDocument checks format and version, then hands each device entry to a
 * Reader. Reader keeps only the first failure with its dotted place, so each check returns false
 * and the caller turns reader.error() into a failed ParsedSite. readSiteFile and writeSiteFile
 * wrap the file helpers; readSiteFile puts the path in front of its messages.
 */
#include "sitefile/site_json.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/bytes.h"
#include "core/catalogue.h"
#include "core/file_read.h"
#include "core/file_replace.h"
#include "core/user_text.h"
#include "sitefile/site_fields.h"
#include "sitefile/family_blocks.h"

namespace tavrik::site {

namespace {

// Each call site passes a list of strings that fills %1, %2 in order; for example
// kBlockSize({"40", "64"}) gives "40 bytes, the block has 64".
const UserTemplate kRecordSize{TAVRIK_TEXT("ModelText", "%1 bytes, a device record has 88"), {Piece::Number}};
const UserTemplate kBlockSize{TAVRIK_TEXT("ModelText", "%1 bytes, the block has %2"), {Piece::Number, Piece::Number}};
const UserTemplate kMoreThan{TAVRIK_TEXT("ModelText", "more than %1"), {Piece::Number}};
const UserTemplate kOtherVersion{TAVRIK_TEXT("ModelText", "%1 is not the version this program reads (%2)"),
                                 {Piece::Number, Piece::Number}};
const UserTemplate kNamedTwice{TAVRIK_TEXT("ModelText", "MAC %1 is named twice (devices[%2] too)")};
const UserTemplate kTooDeep{TAVRIK_TEXT("ModelText", "nested deeper than %1 levels"), {Piece::Number}};

using nlohmann::ordered_json;
constexpr const char* kFormat = "tavrik-site";

// The buffer holds "0x", eight hex digits and the terminator, so the code always shows at full
// width; for example 0x1A2B becomes "0x00001A2B".
std::string typeText(std::uint32_t typeCode) {
  char text[11];
  std::snprintf(text, sizeof text, "0x%08X", typeCode);
  return text;
}

// Values stay a list so their order survives. Blocks and info are objects keyed by name, and each
// block's bytes go out as hex text, which the reader's parseHexText turns back into bytes.
ordered_json settingsJson(const SavedSettings& s) {
  ordered_json values = ordered_json::array();
  for (const SiteValue& v : s.values) values.push_back({{"name", v.name}, {"value", v.value}, {"enabled", v.enabled}});
  ordered_json blocks = ordered_json::object();
  for (const auto& [name, bytes] : s.blocks) blocks[name] = hexText(bytes);
  ordered_json info = ordered_json::object();
  for (const auto& [name, text] : s.info) info[name] = text;
  return {{"error", s.error}, {"secrets", s.secrets}, {"info", info}, {"values", values}, {"blocks", blocks}};
}

// The reader takes back only record, key, found, interface and settings. Type, model, mac, ip,
// name, universe, uni_count and description are derived from the record for a person reading the
// file.
ordered_json deviceJson(const SiteDevice& d) {
  const SummaryInfo& r = d.record;
  ordered_json device = {{"key", r.keyHex()},
                         {"type", typeText(r.typeCode())},
                         {"model", modelName(r.typeCode())},
                         {"mac", r.macText()},
                         {"ip", r.ipText()},
                         {"name", r.name()},
                         {"universe", r.universeText()},
                         {"uni_count", r.bytes[record::kUniCount]},
                         {"description", r.description()},
                         {"record", hexText(Bytes(r.bytes.begin(), r.bytes.end()))},
                         {"found", d.found},
                         {"interface", d.interface}};
  // A device exported without settings has no "settings" key at all, and the reader treats that
  // key as optional.
  if (d.settings) device["settings"] = settingsJson(*d.settings);
  return device;
}

// A key name of the file as a message shows it: as it is when it is a
// plain name ("network"), else in JSON quotes with every control and
// non-ASCII character escaped, so that a terminal acts on none.
std::string shownKey(const std::string& name) {
  // A plain name must be non-empty and use only letters, digits, '_' and '-'. The cast to unsigned
  // char keeps isalnum defined for bytes above 127. "net work" or "" therefore shows quoted.
  const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
  });
  return plain ? name : ordered_json(name).dump(-1, ' ', true, ordered_json::error_handler_t::replace);
}

// Nesting deeper than kMaxDepth is refused before the parser sees it.
bool tooDeep(std::string_view text) {
  // The scan counts brackets only outside strings, so the parse and the checks that follow never
  // meet deeper nesting. For example, 17 '[' in a row give true with kMaxDepth 16.
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // A backslash skips the next character, so an escaped quote inside a string does not end it.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// Checks one JSON value after another; the first failure is kept with its place.
class Reader {
 public:
  // Only the first message is kept, and the result is always false, so a check can end with
  // "return fail(...)" and the first place found is the one reported.
  bool fail(const std::string& place, const std::string& what) {
    if (error_.empty()) error_ = place + ": " + what;
    return false;
  }
  const std::string& error() const { return error_; }

  // A missing optional field returns true and leaves *out as it was. The length is counted in
  // bytes and checked on a reference before anything is copied.
  bool text(const ordered_json& parent, const char* field, const std::string& place, std::string* out,
            bool required = true) {
    const auto it = parent.find(field);
    if (it == parent.end()) return required ? fail(place + "." + field, TAVRIK_TEXT("ModelText", "missing")) : true;
    if (!it->is_string()) return fail(place + "." + field, TAVRIK_TEXT("ModelText", "not a text"));
    if (it->get_ref<const std::string&>().size() > kMaxText)
      return fail(place + "." + field, TAVRIK_TEXT("ModelText", "too long"));
    *out = it->get<std::string>();
    return true;
  }

  bool device(const ordered_json& j, const std::string& place, SiteDevice* out) {
    if (!j.is_object()) return fail(place, TAVRIK_TEXT("ModelText", "not an object"));
    std::string hex;
    // The record comes first because the key check and the settings' block sizes both depend on
    // its type code.
    if (!text(j, "record", place, &hex)) return false;
    const auto record = parseHexText(hex);
    if (!record) return fail(place + ".record", TAVRIK_TEXT("ModelText", "not hex"));
    if (record->size() != record::kSize)
      return fail(place + ".record", kRecordSize({std::to_string(record->size())}));
    out->record = SummaryInfo::fromBytes(*record);
    std::string key;
    if (!text(j, "key", place, &key, false)) return false;
    // An absent or empty key skips the comparison; only a key that is given must equal the
    // record's keyHex().
    if (!key.empty() && key != out->record.keyHex())
      return fail(place + ".key", TAVRIK_TEXT("ModelText", "does not match the record"));
    if (!text(j, "found", place, &out->found, false) || !text(j, "interface", place, &out->interface, false))
      return false;
    // The parsed address is not kept; only whether interface parses as IPv4 matters.
    std::uint8_t address[4];
    if (!out->interface.empty() && !parseIpv4(out->interface, address))
      return fail(place + ".interface", TAVRIK_TEXT("ModelText", "not an IPv4 address"));
    const auto settings = j.find("settings");
    if (settings == j.end()) return true;
    // The optional is engaged first so that settings() can fill it in place.
    out->settings.emplace();
    return this->settings(*settings, place + ".settings", out->record.typeCode(), &*out->settings);
  }

 private:
  bool settings(const ordered_json& j, const std::string& place, std::uint32_t typeCode, SavedSettings* out) {
    if (!j.is_object()) return fail(place, TAVRIK_TEXT("ModelText", "not an object"));
    if (!text(j, "error", place, &out->error, false)) return false;
    // secrets is optional; when it is absent, SavedSettings keeps its own default.
    if (const auto secrets = j.find("secrets"); secrets != j.end()) {
      if (!secrets->is_boolean()) return fail(place + ".secrets", TAVRIK_TEXT("ModelText", "not true or false"));
      out->secrets = secrets->get<bool>();
    }
    // The sections are checked in the order info, values, blocks, and the first failure stops the
    // rest.
    return info(j, place, out) && values(j, place, out) && blocks(j, place, typeCode, out);
  }

  bool info(const ordered_json& j, const std::string& place, SavedSettings* out) {
    const auto info = j.find("info");
    if (info == j.end()) return true;
    // info may hold at most kMaxValues entries. A wrong type and too many entries give the same
    // message.
    if (!info->is_object() || info->size() > kMaxValues)
      return fail(place + ".info", TAVRIK_TEXT("ModelText", "not an object of texts"));
    for (const auto& [name, value] : info->items()) {
      const std::string at = place + ".info." + shownKey(name);
      if (!value.is_string()) return fail(at, TAVRIK_TEXT("ModelText", "not a text"));
      // Info keys are free text, so the key's length is bounded as well as the value's.
      if (name.size() > kMaxText || value.get_ref<const std::string&>().size() > kMaxText)
        return fail(at, TAVRIK_TEXT("ModelText", "too long"));
      out->info[name] = value.get<std::string>();
    }
    return true;
  }

  bool values(const ordered_json& j, const std::string& place, SavedSettings* out) {
    const auto values = j.find("values");
    if (values == j.end()) return true;
    if (!values->is_array()) return fail(place + ".values", TAVRIK_TEXT("ModelText", "not a list"));
    // The count is checked before the loop, so at most kMaxValues entries are ever examined.
    if (values->size() > kMaxValues) return fail(place + ".values", kMoreThan({std::to_string(kMaxValues)}));
    for (std::size_t i = 0; i < values->size(); ++i) {
      const ordered_json& v = (*values)[i];
      const std::string at = place + ".values[" + std::to_string(i) + "]";
      if (!v.is_object()) return fail(at, TAVRIK_TEXT("ModelText", "not an object"));
      SiteValue value;
      // name and value are required in each entry, while enabled may be left out.
      if (!text(v, "name", at, &value.name) || !text(v, "value", at, &value.value)) return false;
      if (const auto enabled = v.find("enabled"); enabled != v.end()) {
        if (!enabled->is_boolean()) return fail(at + ".enabled", TAVRIK_TEXT("ModelText", "not true or false"));
        value.enabled = enabled->get<bool>();
      }
      out->values.push_back(std::move(value));
    }
    return true;
  }

  bool blocks(const ordered_json& j, const std::string& place, std::uint32_t typeCode, SavedSettings* out) {
    const auto blocks = j.find("blocks");
    if (blocks == j.end()) return true;
    if (!blocks->is_object()) return fail(place + ".blocks", TAVRIK_TEXT("ModelText", "not an object"));
    if (blocks->size() > kMaxBlocks) return fail(place + ".blocks", kMoreThan({std::to_string(kMaxBlocks)}));
    for (const auto& [name, value] : blocks->items()) {
      const std::string at = place + ".blocks." + shownKey(name);
      // blockSize answers from the record's type code, so a block name that type does not have
      // fails here. For a known name it gives the exact length, so 40 bytes of hex for a 64-byte
      // block fail with "40 bytes, the block has 64".
      const auto expected = blockSize(typeCode, name);
      if (!expected) return fail(at, TAVRIK_TEXT("ModelText", "this device type has no such block"));
      if (!value.is_string()) return fail(at, TAVRIK_TEXT("ModelText", "not hex"));
      const auto bytes = parseHexText(value.get<std::string>());
      if (!bytes) return fail(at, TAVRIK_TEXT("ModelText", "not hex"));
      if (bytes->size() != *expected)
        return fail(at, kBlockSize({std::to_string(bytes->size()), std::to_string(*expected)}));
      out->blocks[name] = *bytes;
    }
    return true;
  }

  std::string error_;
};

ParsedSite failed(std::string error) {
  ParsedSite parsed;
  parsed.error = std::move(error);
  return parsed;
}

// The document is checked in a fixed order: object, format, version, created, devices. The first
// failure is returned at once.
ParsedSite parseDocument(const ordered_json& j) {
  if (!j.is_object()) return failed(TAVRIK_TEXT("ModelText", "not a site file (a JSON object)"));
  const auto format = j.find("format");
  if (format == j.end() || !format->is_string() || format->get<std::string>() != kFormat)
    return failed("format: not \"tavrik-site\"");
  const auto version = j.find("version");
  if (version == j.end() || !version->is_number_integer())
    return failed("version: " + std::string(TAVRIK_TEXT("ModelText", "missing or not a whole number")));
  // The version must equal kFormatVersion exactly. version->dump() shows the number as it stands
  // in the file.
  if (version->get<long long>() != kFormatVersion)
    return failed("version: " + kOtherVersion({version->dump(), std::to_string(kFormatVersion)}));
  Reader reader;
  ParsedSite parsed;
  if (!reader.text(j, "created", "site", &parsed.document.created, false)) return failed(reader.error());
  const auto devices = j.find("devices");
  if (devices == j.end() || !devices->is_array())
    return failed("devices: " + std::string(TAVRIK_TEXT("ModelText", "missing or not a list")));
  if (devices->size() > kMaxDevices) return failed("devices: " + kMoreThan({std::to_string(kMaxDevices)}));
  // A MAC address names one device: a second entry would make restore
  // pick one of two silently.
  std::map<std::string, std::size_t> seen;
  for (std::size_t i = 0; i < devices->size(); ++i) {
    const std::string place = "devices[" + std::to_string(i) + "]";
    SiteDevice device;
    if (!reader.device((*devices)[i], place, &device)) return failed(reader.error());
    // On a duplicate, emplace keeps the first entry and returns it. A repeat at devices[5] of
    // devices[2]'s MAC therefore fails at devices[5] and names index 2.
    const auto [it, fresh] = seen.emplace(device.record.macText(), i);
    if (!fresh)
      return failed(place + ": " + kNamedTwice({it->first, std::to_string(it->second)}));
    parsed.document.devices.push_back(std::move(device));
  }
  // ok is set only after every device has passed. Each failure instead returns a fresh ParsedSite
  // from failed(), so a half-filled document is never handed back.
  parsed.ok = true;
  return parsed;
}

}  // namespace

// The version written is document.version. The replace handler lets dump accept device texts that
// are not valid UTF-8 instead of throwing.
std::string toJson(const SiteDocument& document) {
  ordered_json devices = ordered_json::array();
  for (const SiteDevice& d : document.devices) devices.push_back(deviceJson(d));
  const ordered_json doc = {{"format", kFormat},
                            {"version", document.version},
                            {"created", document.created},
                            {"devices", devices}};
  return doc.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

ParsedSite parseSite(std::string_view text) {
  // kMaxFileBytes >> 20 turns the byte limit into MiB, for example 32 << 20 into 32.
  if (text.size() > kMaxFileBytes) return failed("larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
  if (tooDeep(text)) return failed(kTooDeep({std::to_string(kMaxDepth)}));
  SiteFields fields;
  // The last argument turns exceptions off, so a syntax error gives a discarded value. fields is
  // local and outlives the parse that its callback refers to.
  const ordered_json j = ordered_json::parse(text, fields.callback(), false);
  if (j.is_discarded()) return failed(TAVRIK_TEXT("ModelText", "not JSON"));
  return parseDocument(j);
}

ParsedSite readSiteFile(const std::string& path) {
  const FileRead read = readRegularFile(path, kMaxFileBytes);
  if (read.status != FileReadStatus::Ok) return failed(path + ": " + fileReadText(read, kMaxFileBytes));
  ParsedSite parsed = parseSite(read.bytes);
  // The path goes in front of the message only on failure. A read failure already carries it from
  // the step before.
  if (!parsed.ok) parsed.error = path + ": " + parsed.error;
  return parsed;
}

std::string writeSiteFile(const std::string& path, const std::string& text, bool privateFile) {
  return replaceFile(path, text, privateFile);
}

std::string utcNow() {
  using namespace std::chrono;
  // Whole seconds are taken first, so the fraction never shows. Flooring to days gives midnight of
  // the current day on the system clock, and the time is measured from there.
  const auto now = floor<seconds>(system_clock::now());
  const auto today = floor<days>(now);
  const year_month_day date{today};
  const hh_mm_ss time{now - today};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

}  // namespace tavrik::site
