#include "sitefile/site_fields.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "sitefile/site_json.h"

namespace tavrik::site {

namespace {

using Event = nlohmann::ordered_json::parse_event_t;

constexpr std::array<std::string_view, 4> kTopFields = {"format", "version", "created", "devices"};
constexpr std::array<std::string_view, 13> kDeviceFields = {"key",         "type",   "model",    "mac",  "ip",
                                                            "name",        "universe", "uni_count", "description",
                                                            "record",      "found",  "interface", "settings"};
constexpr std::array<std::string_view, 5> kSettingsFields = {"error", "secrets", "info", "values", "blocks"};
constexpr std::array<std::string_view, 3> kValueFields = {"name", "value", "enabled"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, const std::string& key) {
  return std::find(names.begin(), names.end(), key) != names.end();
}

}  // namespace

nlohmann::ordered_json::parser_callback_t SiteFields::callback() {
  return [this](int depth, Event event, nlohmann::ordered_json& parsed) { return take(depth, event, parsed); };
}

bool SiteFields::take(int depth, Event event, nlohmann::ordered_json& parsed) {
  // A list or object that was dropped reports no end: the depth says how
  // many of the frames are still open.
  const auto open = static_cast<std::size_t>(std::max(depth, 0));
  if (frames_.size() > open) frames_.erase(frames_.begin() + static_cast<std::ptrdiff_t>(open), frames_.end());
  switch (event) {
    case Event::object_start:
    case Event::array_start:
      return startContainer();
    case Event::object_end:
    case Event::array_end:
      return true;
    case Event::key: {
      if (frames_.empty()) return false;
      Frame& frame = frames_.back();
      frame.key = parsed.get<std::string>();
      switch (frame.place) {
        case Place::Top: return among(kTopFields, frame.key);
        case Place::Device: return among(kDeviceFields, frame.key);
        case Place::Settings: return among(kSettingsFields, frame.key);
        case Place::Value: return among(kValueFields, frame.key);
        case Place::Info:
        case Place::Blocks: return countItem();
        default: return false;
      }
    }
    case Event::value:
      if (frames_.empty()) return true;
      if (frames_.back().place == Place::Devices || frames_.back().place == Place::Values) return countItem();
      return frames_.back().place != Place::Dropped;
  }
  return true;
}

// What a new list or object holds follows from where it starts; anything
// the reader does not take is dropped with all it holds.
bool SiteFields::startContainer() {
  if (frames_.empty()) {
    frames_.push_back({Place::Top, "", 0});
    return true;
  }
  const Frame& parent = frames_.back();
  Place place = Place::Dropped;
  bool keep = true;
  switch (parent.place) {
    case Place::Top:
      if (parent.key == "devices") place = Place::Devices;
      break;
    case Place::Devices:
      keep = countItem();
      place = Place::Device;
      break;
    case Place::Device:
      if (parent.key == "settings") place = Place::Settings;
      break;
    case Place::Settings:
      if (parent.key == "info") place = Place::Info;
      if (parent.key == "values") place = Place::Values;
      if (parent.key == "blocks") place = Place::Blocks;
      break;
    case Place::Values:
      keep = countItem();
      place = Place::Value;
      break;
    case Place::Dropped:
      keep = false;
      break;
    default:
      break;
  }
  // A list or object where a text or number belongs is kept empty: the
  // reader still says what is wrong there.
  frames_.push_back({keep ? place : Place::Dropped, "", 0});
  return keep;
}

// Counts an item of the innermost list or object against its bound. One
// item past the bound is kept, so that the reader still names the place
// that holds too many.
bool SiteFields::countItem() {
  Frame& frame = frames_.back();
  static constexpr std::pair<Place, std::size_t> kBounds[] = {
      {Place::Devices, kMaxDevices}, {Place::Values, kMaxValues}, {Place::Info, kMaxValues}, {Place::Blocks, kMaxBlocks}};
  for (const auto& [place, most] : kBounds)
    if (place == frame.place) return ++frame.items <= most + 1;
  return false;
}

}  // namespace tavrik::site
