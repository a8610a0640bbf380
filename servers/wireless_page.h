#pragma once
// The wireless page ("无线设置"): mode, network name and security, with the
// WEP, WPA-Personal and WPA2-Personal sub-pages, built on top of the
// wireless block as read (or as last written).
//
// Keys and passphrases are secrets and the user's data: one the user did
// not edit goes back byte for byte as read, whatever it holds.
#include <array>
#include <string>

#include "core/user_text.h"
#include "servers/server_blocks.h"
#include "servers/wep_key.h"
#include "settings/choice_list.h"
#include "settings/field_issue.h"
#include "settings/secret_field.h"
#include "settings/text_field.h"

namespace tavrik {

enum class SecuritySubPage { None = -1, Wep = 0, Wpa = 1, Wpa2 = 2 };

// One of the two alike WPA sub-pages.
struct WpaFields {
  int cipher = -1;  // position in the cipher list
  SecretField passphrase{TAVRIK_TEXT("ModelText", "Passphrase"), serverwireless::kPassphraseSize};
};

class WirelessPageModel {
 public:
  static ChoiceList modeList();        // "Access point (AP) mode", "Wireless client mode"
  static ChoiceList securityList();    // "No encryption", "WEP", "WPA-Personal", "WPA2-Personal"
  static ChoiceList keySizeList();     // "64bit(10 hex digts)", "128bit(26 hex digts)"
  static ChoiceList keyFormatList();   // "ASCII", "HEX"
  static ChoiceList defaultKeyList();  // "WEP key 1" .. "WEP key 4"
  static ChoiceList cipherList();      // "TKIP", "AES", "TKIP and AES"

  TextField& ssid() { return ssid_; }
  const TextField& ssid() const { return ssid_; }
  int mode() const { return mode_; }
  int security() const { return security_; }
  int keySize() const { return keySize_; }
  int keyFormat() const { return keyFormat_; }
  int defaultKey() const { return defaultKey_; }
  const std::string& keyText(int n) const { return keys_.at(static_cast<std::size_t>(n)).text; }
  // The four key texts can be edited only while the key size and the key
  // format are both chosen: otherwise it is unclear what a text means.
  bool keysEditable() const { return keySize_ >= 0 && keyFormat_ >= 0; }
  const WpaFields& wpa(SecuritySubPage page) const;
  SecuritySubPage visibleSubPage() const { return visible_; }
  // The block the next build starts from.
  const ServerWirelessBlock& base() const { return base_; }

  void setMode(int index) { mode_ = clampSelection(modeList(), index); }
  void setKeyFormat(int index) { keyFormat_ = clampSelection(keyFormatList(), index); }
  void setDefaultKey(int index) { defaultKey_ = clampSelection(defaultKeyList(), index); }
  // A key text typed by the user (n 0..3).
  void setKeyText(int n, std::string text);
  void setCipher(SecuritySubPage page, int index);
  void setPassphrase(SecuritySubPage page, std::string text);
  // The security choice was set or changed: shows its sub-page.
  void onSecurityChanged(int index);
  // The key size choice changed: the key texts are drawn again from the
  // base block, in the set of the new size and the format stored there.
  void onKeySizeChanged(int index);

  // Shows the block and makes it the base.
  void fill(const ServerWirelessBlock& block);
  // After a successful write the written block becomes the base; the
  // controls keep what they show.
  void setBase(const ServerWirelessBlock& block) { base_ = block; }
  // The first field that cannot be written: an SSID longer than 35
  // characters; an edited WEP key of the wrong length or digits for the
  // chosen size and format; an edited passphrase that is not 8 to 63
  // characters or 64 hexadecimal digits.
  std::optional<FieldIssue> validate() const;
  // The same checks for one field: key n (0..3), the passphrase sent.
  std::optional<FieldIssue> keyIssue(int n) const;
  std::optional<FieldIssue> passphraseIssue() const;
  // The base with the current choices; a choice without a selection, a
  // key text or passphrase the user did not edit and a text equal to what
  // the base shows leave the base's bytes as they are. Call after
  // validate() found nothing.
  ServerWirelessBlock build() const;

 private:
  struct KeyField {
    std::string text;
    bool edited = false;
  };

  void drawKeys(int keySize, std::uint32_t format);
  WpaFields& wpaOf(SecuritySubPage page);
  const WpaFields& sentWpa() const;
  KeyFormat chosenKeyFormat() const;

  ServerWirelessBlock base_{};
  TextField ssid_{TAVRIK_TEXT("ModelText", "Network name (SSID)"), serverwireless::kSsidSize};
  int mode_ = -1;
  int security_ = -1;
  int keySize_ = -1;
  int keyFormat_ = -1;
  int defaultKey_ = -1;
  std::array<KeyField, serverwireless::kKeyCount> keys_;
  WpaFields wpa_;
  WpaFields wpa2_;
  SecuritySubPage visible_ = SecuritySubPage::Wep;
};

}  // namespace tavrik
