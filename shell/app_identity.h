#pragma once
// The application's name and settings key; the version is tavrik_version.h.
#include <QString>

namespace tavrik {

inline const QString kAppTitle = QStringLiteral("Tavrik");
// Entries of the recent-file list kept in the settings (unused, but kept).
constexpr int kRecentFileCount = 4;

}  // namespace tavrik
