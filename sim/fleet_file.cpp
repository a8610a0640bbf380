/*
 * Turns a fleet file's JSON into a Fleet. The top level is either a device list or an object
 * holding one under "devices". Each entry is checked by a DeviceReader against fixed field sets:
 * its identity first, since the device's family and so its block sizes follow from the type code,
 * then its blocks, then its faults. The first problem stops the parse and is returned as a message
 * naming the device number and field. An empty string means success, and only then is *out
 * replaced.
 */
#include "sim/fleet_file.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "core/bytes.h"
#include "core/catalogue.h"

namespace tavrik::sim {
namespace {

using nlohmann::json;

// Any key outside these sets is refused, so a misspelt field is reported rather than silently
// ignored.
const std::set<std::string> kDeviceFields = {"type", "mac", "ip", "keyBytes", "name", "description",
                                             "net", "subUni", "uniCount", "serial", "blocks", "faults"};
const std::set<std::string> kFaultFields = {"silent", "delayMs", "wrongLength", "wrongCode",
                                            "writeStatus1", "applyStatus1", "everyInterface"};

// These are the names accepted under "blocks"; whether the device's family has that block is
// checked separately.
const std::pair<const char*, Opcode> kBlockNames[] = {
    {"info", OP_READ_INFO},       {"network", OP_READ_NETWORK}, {"ports1", OP_READ_PORTS1},
    {"ports2", OP_READ_PORTS2}, {"ports3", OP_READ_PORTS3},
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Hex pairs, with blanks, colons and hyphens allowed between them.
std::optional<Block> parseHex(const std::string& text) {
  Block out;
  int high = -1;
  for (char c : text) {
    // Separators are skipped only between pairs. "0A:1B" gives two bytes, while "0 A" fails
    // because the blank arrives while a digit is pending.
    if (high < 0 && (c == ' ' || c == ':' || c == '-' || c == '\n' || c == '\t')) continue;
    const int d = hexDigit(c);
    if (d < 0) return std::nullopt;
    if (high < 0) {
      high = d;
    } else {
      out.push_back(static_cast<std::uint8_t>(high << 4 | d));
      high = -1;
    }
  }
  // An odd number of digits is refused, and text with no digits gives an empty block.
  if (high >= 0) return std::nullopt;
  return out;
}

// A block as one hex text or, for long blocks, a list of hex texts one after the other.
std::optional<Block> hexOf(const json& value) {
  if (value.is_string()) return parseHex(value.get<std::string>());
  if (!value.is_array()) return std::nullopt;
  std::string joined;
  for (const json& line : value) {
    if (!line.is_string()) return std::nullopt;
    // The joining blank keeps each line's pairs whole, so a pair split across two list entries
    // fails.
    joined += line.get<std::string>() + " ";
  }
  return parseHex(joined);
}

std::optional<std::uint32_t> parseTypeCode(const std::string& text) {
  std::string digits = text;
  // A bare "0x" keeps both characters and fails on the x.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) digits.erase(0, 2);
  // At most eight digits are allowed, so the shifts below cannot overflow 32 bits.
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : digits) {
    const int d = hexDigit(c);
    if (d < 0) return std::nullopt;
    v = v << 4 | static_cast<std::uint32_t>(d);
  }
  return v;
}

// Reads one device entry; every failure sets error_ and returns false.
class DeviceReader {
 public:
  DeviceReader(const json& entry, std::size_t index) : entry_(entry), where_("device " + std::to_string(index + 1)) {}

  bool read(SimDevice* out) {
    DeviceIdentity id;
    if (!entry_.is_object()) return fail("", "must be an object");
    for (const auto& [k, v] : entry_.items())
      if (!kDeviceFields.count(k)) return fail(k, "unknown field");
    if (!readIdentity(&id)) return false;
    SimDevice device = SimDevice::fromIdentity(id);
    // Blocks and faults are read into a local device, and *out is assigned only if both steps
    // succeed.
    return readBlocks(&device) && readFaults(&device.faults) && (*out = std::move(device), true);
  }

  const std::string& error() const { return error_; }

 private:
  bool fail(const std::string& field, const std::string& what) {
    // This produces messages such as "device 3: mac: expected …"; an empty field drops the middle
    // part.
    error_ = where_ + (field.empty() ? "" : ": " + field) + ": " + what;
    return false;
  }

  bool text(const char* field, std::string* out, bool required) {
    // An absent optional field leaves *out as it was.
    if (!entry_.contains(field)) return required ? fail(field, "missing") : true;
    if (!entry_[field].is_string()) return fail(field, "must be text");
    *out = entry_[field].get<std::string>();
    return true;
  }

  bool byte(const json& obj, const char* field, std::uint8_t* out) {
    if (!obj.contains(field)) return true;
    // nlohmann::json does not class negative or fractional numbers as unsigned, so they fail here
    // too.
    if (!obj[field].is_number_unsigned() || obj[field].get<std::uint64_t>() > 255)
      return fail(field, "must be a number from 0 to 255");
    *out = static_cast<std::uint8_t>(obj[field].get<std::uint64_t>());
    return true;
  }

  bool hexField(const char* field, std::uint8_t* out, std::size_t n, const char* example) {
    std::string t;
    if (!text(field, &t, true)) return false;
    auto bytes = parseHex(t);
    if (!bytes || bytes->size() != n) return fail(field, std::string("expected ") + example);
    std::copy(bytes->begin(), bytes->end(), out);
    return true;
  }

  bool readIdentity(DeviceIdentity* id) {
    std::string t;
    if (!text("type", &t, true)) return false;
    auto code = parseTypeCode(t);
    if (!code) return fail("type", "expected a hex type code like 0x90000008");
    id->typeCode = *code;
    if (!hexField("mac", id->mac, 6, "six hex pairs like 02:54:56:00:00:01")) return false;
    if (!text("ip", &t, true)) return false;
    if (!parseIpv4(t, std::span<std::uint8_t>(id->ip, 4))) return fail("ip", "expected an address like 10.7.0.1");
    // keyBytes is optional, but when present it must be exactly two bytes. When absent, the
    // identity's default stays.
    if (entry_.contains("keyBytes") && !hexField("keyBytes", id->keyBytes, 2, "two hex pairs like 5A01"))
      return false;
    if (!text("name", &id->name, false) || !text("description", &id->description, false)) return false;
    if (!byte(entry_, "net", &id->net) || !byte(entry_, "subUni", &id->subUni) ||
        !byte(entry_, "uniCount", &id->uniCount))
      return false;
    if (entry_.contains("serial")) {
      if (!entry_["serial"].is_number_unsigned() || entry_["serial"].get<std::uint64_t>() > 0xFFFFFFFFu)
        return fail("serial", "must be a number from 0 to 4294967295");
      id->serialNumber = entry_["serial"].get<std::uint32_t>();
    }
    return true;
  }

  bool readBlocks(SimDevice* device) {
    if (!entry_.contains("blocks")) return true;
    const json& blocks = entry_["blocks"];
    if (!blocks.is_object()) return fail("blocks", "must be an object");
    for (const auto& [name, value] : blocks.items()) {
      const std::string field = "blocks." + name;
      std::optional<Opcode> op;
      for (const auto& [n, o] : kBlockNames)
        if (name == n) op = o;
      if (!op) return fail(field, "unknown block (info, network, ports1, ports2, ports3)");
      // Sizes come from the family the device derived from its type, so the same block name can be
      // valid for one type and refused for another.
      auto size = blockSize(*op, device->family());
      if (!size) return fail(field, "this device type has no such block");
      auto bytes = hexOf(value);
      if (!bytes) return fail(field, "must be hex text or a list of hex texts");
      if (bytes->size() != *size)
        return fail(field, "holds " + std::to_string(bytes->size()) + " bytes, expected " + std::to_string(*size));
      device->setInitialBlock(*op, *bytes);
    }
    return true;
  }

  bool readFaults(DeviceFaults* faults) {
    if (!entry_.contains("faults")) return true;
    const json& f = entry_["faults"];
    if (!f.is_object()) return fail("faults", "must be an object");
    for (const auto& [k, v] : f.items()) {
      if (!kFaultFields.count(k)) return fail("faults." + k, "unknown fault");
      // Every key is validated before any is applied, so a bad entry leaves *faults unchanged.
      // delayMs is capped at 60000, which fits the int field.
      if (k == "delayMs" ? !(v.is_number_unsigned() && v.get<std::uint64_t>() <= 60000) : !v.is_boolean())
        return fail("faults." + k, k == "delayMs" ? "must be a number from 0 to 60000" : "must be true or false");
    }
    faults->silent = f.value("silent", false);
    faults->delayMs = f.value("delayMs", 0);
    faults->wrongLength = f.value("wrongLength", false);
    faults->wrongCode = f.value("wrongCode", false);
    faults->writeStatus1 = f.value("writeStatus1", false);
    faults->applyStatus1 = f.value("applyStatus1", false);
    faults->everyInterface = f.value("everyInterface", false);
    return true;
  }

  const json& entry_;
  std::string where_;
  std::string error_;
};

std::string readDevices(const json& list, Fleet* out) {
  if (list.size() > kMaxFleetDevices)
    return "holds " + std::to_string(list.size()) + " devices, at most " + std::to_string(kMaxFleetDevices);
  Fleet fleet;
  std::set<DeviceKey> keys;
  for (std::size_t i = 0; i < list.size(); ++i) {
    DeviceReader reader(list[i], i);
    SimDevice device;
    if (!reader.read(&device)) return reader.error();
    // Two entries with the same key() are refused.
    if (!keys.insert(device.key()).second)
      return "device " + std::to_string(i + 1) + ": same type, key bytes and MAC as an earlier device";
    fleet.devices.push_back(std::move(device));
  }
  *out = std::move(fleet);
  // An empty string means success; *out is left untouched on any failure.
  return "";
}

}  // namespace

std::string parseFleet(const std::string& text, Fleet* out) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number out of range (84e881)
    return std::string("not valid JSON: ") + e.what();
  }
  // A top-level array is taken as the device list itself.
  const json* list = &doc;
  if (doc.is_object()) {
    if (!doc.contains("devices")) return "missing \"devices\" list";
    list = &doc["devices"];
  }
  if (!list->is_array()) return "\"devices\" must be a list";
  return readDevices(*list, out);
}

std::string loadFleetFile(const std::string& path, Fleet* out) {
  std::error_code ec;
  // A directory is reported by name rather than as a file that cannot be opened or read.
  if (std::filesystem::is_directory(path, ec)) return path + ": is a directory, not a fleet file";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot open fleet file " + path;
  // Read in pieces and stop past the limit, so that an endless source (a
  // device, a pipe) cannot fill memory.
  std::string text;
  std::array<char, 1 << 16> piece;
  // read fails on the last, partial piece, but gcount still holds its bytes, so the condition
  // takes them. The next pass reads nothing and ends the loop.
  while (in.read(piece.data(), piece.size()) || in.gcount() > 0) {
    text.append(piece.data(), static_cast<std::size_t>(in.gcount()));
    // The check runs after each 64 KiB piece, so at most one piece beyond the limit is held before
    // giving up.
    if (text.size() > kMaxFleetFileBytes)
      return path + ": larger than " + std::to_string(kMaxFleetFileBytes >> 20) + " MiB, too large for a fleet file";
  }
  // bad() separates a read error from the normal end of file, which sets only eof and fail.
  if (in.bad()) return path + ": cannot be read";
  std::string error = parseFleet(text, out);
  // Parse errors get the path in front, while success stays an empty string.
  return error.empty() ? error : path + ": " + error;
}

}  // namespace tavrik::sim
