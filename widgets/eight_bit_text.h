#pragma once
// Device texts (names, descriptions, versions) are 8-bit text of no stated
// encoding. Latin-1 maps every byte to one character, so a name is shown
// byte for byte, whatever the device put in it; what is typed goes back
// through widgets/device_text_edit.h. Header-only, so that the family
// dialogs can use it without the shell.
#include <string>

#include <QString>

namespace tavrik {

inline QString fromDeviceText(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace tavrik
