#pragma once
// What the device list and the search dialog's list show for a record:
// column titles, widths and cell texts. No widgets, so tests can check the
// texts directly. Titles are source texts, translated in kColumnsContext
// where shown; the words of the other texts in the language in use.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include <QString>
#include <QtGlobal>

#include "core/summary_info.h"

namespace tavrik {

inline constexpr char kColumnsContext[] = "tavrik::Columns";

struct ColumnLayout {
  const char* title;
  int width;
};

constexpr std::size_t kDeviceColumnCount = 8;
constexpr std::array<ColumnLayout, kDeviceColumnCount> kDeviceColumns{{
    {QT_TRANSLATE_NOOP("tavrik::Columns", "No."), 100},
    {QT_TRANSLATE_NOOP("tavrik::Columns", "Device Type"), 130},
    {QT_TRANSLATE_NOOP("tavrik::Columns", "MAC"), 150},
    {QT_TRANSLATE_NOOP("tavrik::Columns", "IP Address"), 120},
    {QT_TRANSLATE_NOOP("tavrik::Columns", "Name"), 180},
    {QT_TRANSLATE_NOOP("tavrik::Columns", "Universe"), 150},
    {QT_TRANSLATE_NOOP("tavrik::Columns", "Uni_count"), 80},
    {QT_TRANSLATE_NOOP("tavrik::Columns", "Description"), 130},
}};

// A column's title in the language in use.
QString columnTitle(const ColumnLayout& column);

// The columns by what they show.
enum DeviceColumn : int {
  kNumberColumn, kTypeColumn, kMacColumn, kIpColumn, kNameColumn, kUniverseColumn, kUniCountColumn,
  kDescriptionColumn,
};

// The device list's last column, after the record's: how long since the
// device last answered. It is the window's own, not part of a row's texts.
constexpr int kLastSeenColumn = static_cast<int>(kDeviceColumnCount);
constexpr ColumnLayout kLastSeenLayout{QT_TRANSLATE_NOOP("tavrik::Columns", "Last seen"), 90};

// An age in words for the Last seen column: "now" under 5 s, then "12 s",
// "3 min", "2 h", "4 d" (whole units, rounded down).
QString lastSeenText(std::int64_t ageMs);

// The status bar's count of rows: "240 devices" (or "1 device") without a
// filter, "12 of 240" with one.
QString shownCountText(std::size_t shown, std::size_t total, bool filtered);

// The columns a refresh rewrites: "No." and "Description" keep their text.
constexpr std::size_t kFirstRefreshedColumn = 1;
constexpr std::size_t kLastRefreshedColumn = 6;

constexpr std::size_t kSearchColumnCount = 4;
constexpr std::array<ColumnLayout, kSearchColumnCount> kSearchColumns{{
    {QT_TRANSLATE_NOOP("tavrik::Columns", "No."), 50},
    {QT_TRANSLATE_NOOP("tavrik::Columns", "Device Type"), 100},
    {QT_TRANSLATE_NOOP("tavrik::Columns", "Mac"), 120},
    {QT_TRANSLATE_NOOP("tavrik::Columns", "IP Address"), 100},
}};

// The text of one cell of the device list's row for info; rowNumber counts
// from 1. The search dialog's four columns are the list's first four.
std::string deviceCellText(const SummaryInfo& info, int rowNumber, int column);

// The eight cells of the device list's row for info; rowNumber counts from 1.
std::array<std::string, kDeviceColumnCount> deviceRowTexts(const SummaryInfo& info, int rowNumber);

// What the universe column's two numbers mean, for its tooltip: the first
// and last universe counted from 1 and as Net-Sub-Universe.
QString universeExplanation(const SummaryInfo& info);

// What Config says for a device whose type has no configuration dialog.
QString noDialogText(const SummaryInfo& info);

// Above this many rows a device is not opened: the list is most likely
// filled by a broadcast storm, and a dialog's exchanges would add to it.
constexpr std::size_t kMaxRowsToOpen = 300;

// True when a list of rowCount rows may open a device.
constexpr bool mayOpenWithRows(std::size_t rowCount) { return rowCount <= kMaxRowsToOpen; }

}  // namespace tavrik
