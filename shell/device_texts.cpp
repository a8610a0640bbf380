/*
 * Turns a record into the texts the device lists show: one cell per column through a switch, a
 * whole row by asking for each column in turn, plus the Last seen age, the status bar's count, the
 * universe tooltip and the no-dialog message. The QString texts go through
 * QCoreApplication::translate, so their words follow the language loaded when they are called, not
 * the one at start-up. QT_TRANSLATE_NOOP only marks source texts for extraction and passes them
 * through unchanged. No state is kept between calls.
 */
#include "shell/device_texts.h"

#include <QCoreApplication>

#include "core/catalogue.h"
#include "core/device_conflicts.h"
#include "core/universe_text.h"
#include "widgets/eight_bit_text.h"

namespace tavrik {

// A column outside the eight record columns, such as kLastSeenColumn, gets an empty string.
std::string deviceCellText(const SummaryInfo& info, int rowNumber, int column) {
  switch (column) {
    case kNumberColumn: return std::to_string(rowNumber);
    case kTypeColumn: return modelName(info.typeCode());
    case kMacColumn: return info.macText();
    case kIpColumn: return info.ipText();
    case kNameColumn: return info.name();
    case kUniverseColumn: return info.universeText();
    case kUniCountColumn: return info.uniCountText();
    case kDescriptionColumn: return info.description();
    default: return {};
  }
}

// Only column 0 uses rowNumber; the others depend on info alone.
std::array<std::string, kDeviceColumnCount> deviceRowTexts(const SummaryInfo& info, int rowNumber) {
  std::array<std::string, kDeviceColumnCount> texts;
  for (std::size_t c = 0; c < kDeviceColumnCount; ++c) texts[c] = deviceCellText(info, rowNumber, static_cast<int>(c));
  return texts;
}

namespace {

// The context must match the one named in each QT_TRANSLATE_NOOP below, or the translation is not
// found and the source text is shown.
QString translated(const char* text) { return QCoreApplication::translate("tavrik::DeviceTexts", text); }

}  // namespace

QString columnTitle(const ColumnLayout& column) { return QCoreApplication::translate(kColumnsContext, column.title); }

// Division rounds down: 4999 ms gives "now", 5000 gives "5 s", 90000 gives 90 s and so "1 min",
// 7,200,000 gives 7200 s and so "2 h". A negative age falls under the first test.
QString lastSeenText(std::int64_t ageMs) {
  constexpr std::int64_t kNowMs = 5000;
  const std::int64_t seconds = ageMs / 1000;
  if (ageMs < kNowMs) return translated(QT_TRANSLATE_NOOP("tavrik::DeviceTexts", "now"));
  if (seconds < 60) return translated(QT_TRANSLATE_NOOP("tavrik::DeviceTexts", "%1 s")).arg(seconds);
  if (seconds < 3600) return translated(QT_TRANSLATE_NOOP("tavrik::DeviceTexts", "%1 min")).arg(seconds / 60);
  if (seconds < 86400) return translated(QT_TRANSLATE_NOOP("tavrik::DeviceTexts", "%1 h")).arg(seconds / 3600);
  return translated(QT_TRANSLATE_NOOP("tavrik::DeviceTexts", "%1 d")).arg(seconds / 86400);
}

// A filter wins even when shown equals total; without one, a total of 0 reads "0 devices".
QString shownCountText(std::size_t shown, std::size_t total, bool filtered) {
  if (filtered) return translated(QT_TRANSLATE_NOOP("tavrik::DeviceTexts", "%1 of %2")).arg(shown).arg(total);
  if (total == 1) return translated(QT_TRANSLATE_NOOP("tavrik::DeviceTexts", "1 device"));
  return translated(QT_TRANSLATE_NOOP("tavrik::DeviceTexts", "%1 devices")).arg(total);
}

QString universeExplanation(const SummaryInfo& info) {
  const std::uint32_t first = firstUniverse(info);
  const std::uint32_t count = universeCount(info);
  QString text = QString::fromStdString(universeTooltip(first));
  // With one output (or none) only the first universe is explained. Example: first 10 and count 4
  // add a line naming 10 to 13, the last being first + count - 1.
  if (count > 1)
    text += translated(QT_TRANSLATE_NOOP("tavrik::DeviceTexts", "\nIts %1 outputs: %2 to %3."))
                .arg(count)
                .arg(QString::fromStdString(universeNumberText(first)),
                     QString::fromStdString(universeNumberText(first + count - 1)));
  return text;
}

QString noDialogText(const SummaryInfo& info) {
  QString model = fromDeviceText(modelName(info.typeCode()));
  // With no model name, the type code is shown as eight upper-case hex digits, so 0x1A2B reads
  // "type 00001A2B".
  if (model.isEmpty())
    model = QStringLiteral("type ") +
            QString::number(static_cast<unsigned>(info.typeCode()), 16).rightJustified(8, QLatin1Char('0')).toUpper();
  return translated(QT_TRANSLATE_NOOP("tavrik::DeviceTexts", "This program has no configuration dialog for %1 devices."))
      .arg(model);
}

}  // namespace tavrik
