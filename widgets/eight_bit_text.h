#pragma once
// Device texts (names, descriptions, versions) are 8-bit text of no stated
// encoding. Latin-1 maps every byte to one character and back, so a name is
// shown and written back byte for byte, whatever the device put in it.
// Header-only, so that the family dialogs can use it without the shell.
#include <string>

#include <QByteArray>
#include <QString>

namespace tavrik {

inline QString fromDeviceText(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Characters outside Latin-1 become '?': the device field holds bytes only.
inline std::string toDeviceText(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace tavrik
