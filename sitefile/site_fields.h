#pragma once
// The fields a site file may hold, applied while the JSON is parsed: the
// value of any other field is dropped as it is read, and a list or object
// longer than its bound keeps no more items, so that a file's size, not
// its shape, bounds the memory a parse takes. The reader (site_json.cpp)
// then checks what is kept.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tavrik::site {

class SiteFields {
 public:
  // The callback for ordered_json::parse; it refers to this object, which
  // must outlive the parse.
  nlohmann::ordered_json::parser_callback_t callback();

 private:
  enum class Place { Top, Devices, Device, Settings, Info, Values, Value, Blocks, Dropped };
  struct Frame {
    Place place;
    std::string key;  // the key last seen in this object
    std::size_t items = 0;
  };

  bool take(int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json& parsed);
  bool startContainer();
  bool countItem();

  std::vector<Frame> frames_;
};

}  // namespace tavrik::site
