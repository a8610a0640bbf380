#pragma once
// What the device list and the search dialog's list show for a record:
// column titles, widths and cell texts. No widgets, so tests can check the
// texts directly.
#include <array>
#include <cstddef>
#include <string>

#include "core/summary_info.h"

namespace tavrik {

struct ColumnLayout {
  const char* title;
  int width;
};

constexpr std::size_t kDeviceColumnCount = 8;
constexpr std::array<ColumnLayout, kDeviceColumnCount> kDeviceColumns{{
    {"No.", 100},
    {"Device Type", 130},
    {"MAC", 150},
    {"IP Address", 120},
    {"Name", 180},
    {"Universe", 150},
    {"Uni_count", 80},
    {"Description", 130},
}};

// The columns a refresh rewrites: "No." and "Description" keep their text.
constexpr std::size_t kFirstRefreshedColumn = 1;
constexpr std::size_t kLastRefreshedColumn = 6;

constexpr std::size_t kSearchColumnCount = 4;
constexpr std::array<ColumnLayout, kSearchColumnCount> kSearchColumns{{
    {"No.", 50},
    {"Device Type", 100},
    {"Mac", 120},
    {"IP Address", 100},
}};

// The eight cells of the device list's row for info; rowNumber counts from 1.
std::array<std::string, kDeviceColumnCount> deviceRowTexts(const SummaryInfo& info, int rowNumber);

// The four cells of the search dialog's row for info; rowNumber counts from 1.
std::array<std::string, kSearchColumnCount> searchRowTexts(const SummaryInfo& info, int rowNumber);

// Above this many rows a device is not opened: the list is most likely
// filled by a broadcast storm, and a dialog's exchanges would add to it.
constexpr std::size_t kMaxRowsToOpen = 300;

// True when a list of rowCount rows may open a device.
constexpr bool mayOpenWithRows(std::size_t rowCount) { return rowCount <= kMaxRowsToOpen; }

}  // namespace tavrik
