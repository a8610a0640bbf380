/*
 * Holds the wireless page's controls over a base copy of the wireless block. fill shows a block
 * and makes it the base, and the setters change only the controls. build copies the base and
 * overwrites just the selected choices and the edited texts. The block has one cipher word and one
 * passphrase: fill shows them on both WPA sub-pages, and build takes them from the WPA sub-page
 * when WPA-Personal is chosen, else from the WPA2 one.
 */
#include "servers/wireless_page.h"

#include <algorithm>

#include "core/bytes.h"
#include "core/user_text.h"
#include "servers/field_issues.h"

namespace tavrik {

namespace {

const UserTemplate kKeyLabel{TAVRIK_TEXT("ModelText", "WEP key %1"), {Piece::Number}};

using namespace std::string_view_literals;
namespace w = serverwireless;

constexpr ChoiceTable kModes{
    std::array<ChoiceEntry, 2>{{{"ap", TAVRIK_TEXT("ModelText", "Access point (AP) mode"), "接入点(AP)模式"},
                                {"station", TAVRIK_TEXT("ModelText", "Wireless client mode"), "无线客户端模式"}}}};
constexpr ChoiceTable kSecurities{
    std::array<ChoiceEntry, 4>{{{"none", TAVRIK_TEXT("ModelText", "No encryption"), "不加密"},
                                {"wep", TAVRIK_TEXT("ModelText", "WEP"), {}},
                                {"wpa", TAVRIK_TEXT("ModelText", "WPA-Personal"), {}},
                                {"wpa2", TAVRIK_TEXT("ModelText", "WPA2-Personal"), {}}}}};
constexpr ChoiceTable kKeySizes{
    std::array<ChoiceEntry, 2>{{{"64bit", TAVRIK_TEXT("ModelText", "64bit(10 hex digts)"), {}},
                                {"128bit", TAVRIK_TEXT("ModelText", "128bit(26 hex digts)"), {}}}}};
constexpr ChoiceTable kKeyFormats{std::array<ChoiceEntry, 2>{
    {{"ascii", TAVRIK_TEXT("ModelText", "ASCII"), {}}, {"hex", TAVRIK_TEXT("ModelText", "HEX"), {}}}}};
constexpr ChoiceTable kDefaultKeys{
    std::array<ChoiceEntry, 4>{{{"key1", TAVRIK_TEXT("ModelText", "WEP key 1"), "WEP 密钥1"},
                                {"key2", TAVRIK_TEXT("ModelText", "WEP key 2"), "WEP 密钥2"},
                                {"key3", TAVRIK_TEXT("ModelText", "WEP key 3"), "WEP 密钥3"},
                                {"key4", TAVRIK_TEXT("ModelText", "WEP key 4"), "WEP 密钥4"}}}};
constexpr ChoiceTable kCiphers{
    std::array<ChoiceEntry, 3>{{{"tkip", TAVRIK_TEXT("ModelText", "TKIP"), {}},
                                {"aes", TAVRIK_TEXT("ModelText", "AES"), {}},
                                {"tkip_aes", TAVRIK_TEXT("ModelText", "TKIP and AES"), {}}}}};

// These are positions in the lists above: WPA-Personal is entry 2 of kSecurities, after No
// encryption and WEP; HEX is entry 1 of kKeyFormats; 128bit is entry 1 of kKeySizes.
constexpr int kSecurityWpa = 2;
constexpr std::uint32_t kHexFormat = 1;
constexpr int kKeySize128 = 1;
// The cipher is stored as its list position plus 1.
constexpr std::uint32_t kCipherOffset = 1;

// Key n of the set of the given size (0 64-bit, 1 128-bit).
template <class Block>
auto keyBytes(Block& block, int keySize, std::size_t n) {
  // Each size has its own run of four slots, and key n starts n slots into that run. Any size but
  // 128-bit reads the 64-bit run.
  if (keySize == kKeySize128) return std::span(block).subspan(w::kKeys128 + n * w::kKeys128Slot, w::kKeys128Length);
  return std::span(block).subspan(w::kKeys64 + n * w::kKeys64Slot, w::kKeys64Length);
}

// A WPA passphrase is 8 to 63 characters, or the key itself as 64
// hexadecimal digits.
constexpr std::size_t kMinPassphrase = 8;
constexpr std::size_t kMaxPassphrase = 63;
constexpr std::size_t kHexKeyDigits = 64;

std::optional<std::string> passphraseProblem(const std::string& text) {
  if (text.size() >= kMinPassphrase && text.size() <= kMaxPassphrase) return std::nullopt;
  // Lengths 8 to 63 pass whatever the characters. Exactly 64 passes only if all are hex digits, so
  // 64 characters including a 'g' are refused as "(64 given)".
  if (text.size() == kHexKeyDigits && std::all_of(text.begin(), text.end(), isHexDigit)) return std::nullopt;
  return "must be 8 to 63 characters, or 64 hexadecimal digits (" + std::to_string(text.size()) + " given)";
}

void putChoice(ServerWirelessBlock& block, std::size_t offset, int selection) {
  // A -1 selection, from a stored value the list lacks or from nothing chosen, leaves the base's
  // word in place.
  if (selection >= 0) putU32BE(block, offset, static_cast<std::uint32_t>(selection));
}

}  // namespace

ChoiceList WirelessPageModel::modeList() { return kModes; }
ChoiceList WirelessPageModel::securityList() { return kSecurities; }
ChoiceList WirelessPageModel::keySizeList() { return kKeySizes; }
ChoiceList WirelessPageModel::keyFormatList() { return kKeyFormats; }
ChoiceList WirelessPageModel::defaultKeyList() { return kDefaultKeys; }
ChoiceList WirelessPageModel::cipherList() { return kCiphers; }

const WpaFields& WirelessPageModel::wpa(SecuritySubPage page) const {
  // Any page but Wpa, including Wep and None, gives the WPA2 fields, and wpaOf maps the same way.
  return page == SecuritySubPage::Wpa ? wpa_ : wpa2_;
}

WpaFields& WirelessPageModel::wpaOf(SecuritySubPage page) { return page == SecuritySubPage::Wpa ? wpa_ : wpa2_; }

void WirelessPageModel::setKeyText(int n, std::string text) {
  KeyField& key = keys_.at(static_cast<std::size_t>(n));
  key.text = std::move(text);
  key.edited = true;
}

void WirelessPageModel::setCipher(SecuritySubPage page, int index) {
  wpaOf(page).cipher = clampSelection(cipherList(), index);
}

void WirelessPageModel::setPassphrase(SecuritySubPage page, std::string text) {
  wpaOf(page).passphrase.type(std::move(text));
}

// Only WPA-Personal (position 2) sends the WPA fields; none, WEP, WPA2 and no selection all send
// the WPA2 fields.
const WpaFields& WirelessPageModel::sentWpa() const { return security_ == kSecurityWpa ? wpa_ : wpa2_; }

KeyFormat WirelessPageModel::chosenKeyFormat() const {
  return keyFormat_ == static_cast<int>(kHexFormat) ? KeyFormat::Hex : KeyFormat::Ascii;
}

void WirelessPageModel::onSecurityChanged(int index) {
  security_ = clampSelection(securityList(), index);
  // List position maps to sub-page as WEP 1 to Wep 0, WPA-Personal 2 to Wpa 1 and WPA2-Personal 3
  // to Wpa2 2. No encryption or no selection hides them all.
  visible_ = security_ <= 0 ? SecuritySubPage::None : static_cast<SecuritySubPage>(security_ - 1);
}

void WirelessPageModel::onKeySizeChanged(int index) {
  keySize_ = clampSelection(keySizeList(), index);
  // The keys are drawn with the format word stored in the base, not the current format choice, and
  // any key edits are dropped.
  drawKeys(keySize_, getU32BE(base_, w::kKeyFormat));
}

void WirelessPageModel::drawKeys(int keySize, std::uint32_t format) {
  for (std::size_t n = 0; n < keys_.size(); ++n) {
    // Clearing edited sends every redrawn text back as read unless the user types it again; with
    // no key size the texts are empty.
    keys_[n].edited = false;
    keys_[n].text = keySize < 0 ? std::string()
                                : wepKeyText(keyBytes(base_, keySize, n),
                                             format == kHexFormat ? KeyFormat::Hex : KeyFormat::Ascii);
  }
}

void WirelessPageModel::fill(const ServerWirelessBlock& block) {
  base_ = block;
  ssid_.show(block, w::kSsid);
  mode_ = selectionFromWord(modeList(), getU32BE(block, w::kMode));
  security_ = selectionFromWord(securityList(), getU32BE(block, w::kSecurity));
  keySize_ = selectionFromWord(keySizeList(), getU32BE(block, w::kKeySize));
  defaultKey_ = selectionFromWord(defaultKeyList(), getU32BE(block, w::kDefaultKey));
  keyFormat_ = selectionFromWord(keyFormatList(), getU32BE(block, w::kKeyFormat));
  drawKeys(keySize_, getU32BE(block, w::kKeyFormat));
  const std::uint32_t cipher = getU32BE(block, w::kCipher);
  // Word 0 shows no cipher and word 2 shows AES; word 4 becomes position 3, which is off the
  // three-entry list, so it also shows none.
  const int cipherSelection = cipher < kCipherOffset ? -1 : selectionFromWord(cipherList(), cipher - kCipherOffset);
  for (WpaFields* wpa : {&wpa_, &wpa2_}) {
    wpa->cipher = cipherSelection;
    wpa->passphrase.show(block, w::kPassphrase);
  }
  onSecurityChanged(security_);
}

std::optional<FieldIssue> WirelessPageModel::keyIssue(int n) const {
  const KeyField& key = keys_.at(static_cast<std::size_t>(n));
  // A key the user did not type is never refused, and neither is any key while the size or the
  // format is unchosen.
  if (!keysEditable() || !key.edited) return std::nullopt;
  const std::size_t keyLength = keySize_ == kKeySize128 ? w::kKeys128Length : w::kKeys64Length;
  if (const auto problem = wepKeyProblem(key.text, keyLength, chosenKeyFormat()))
    return fieldIssue(kKeyLabel({std::to_string(n + 1)}), *problem);
  return std::nullopt;
}

std::optional<FieldIssue> WirelessPageModel::passphraseIssue() const {
  const SecretField& passphrase = sentWpa().passphrase;
  // Only the passphrase of the sub-page build sends is checked; edits on the other sub-page are
  // neither checked nor written.
  if (!passphrase.edited()) return std::nullopt;
  if (const auto problem = passphraseProblem(passphrase.reveal())) return fieldIssue(passphrase.label(), *problem);
  return std::nullopt;
}

std::optional<FieldIssue> WirelessPageModel::validate() const {
  if (auto issue = issueOf(ssid_)) return issue;
  for (int n = 0; n < static_cast<int>(keys_.size()); ++n)
    if (auto issue = keyIssue(n)) return issue;
  return passphraseIssue();
}

ServerWirelessBlock WirelessPageModel::build() const {
  ServerWirelessBlock block = base_;
  putChoice(block, w::kMode, mode_);
  putChoice(block, w::kSecurity, security_);
  putChoice(block, w::kKeySize, keySize_);
  putChoice(block, w::kKeyFormat, keyFormat_);
  putChoice(block, w::kDefaultKey, defaultKey_);
  ssid_.put(block, w::kSsid);
  if (keysEditable()) {
    for (std::size_t n = 0; n < keys_.size(); ++n)
      if (keys_[n].edited) putWepKey(keyBytes(block, keySize_, n), keys_[n].text, chosenKeyFormat());
  }
  const WpaFields& source = sentWpa();
  // Cipher position p is stored as p + 1, so TKIP and AES (2) is stored as 3; with no selection
  // the base's word is kept.
  if (source.cipher >= 0) putU32BE(block, w::kCipher, static_cast<std::uint32_t>(source.cipher) + kCipherOffset);
  source.passphrase.put(block, w::kPassphrase);
  return block;
}

}  // namespace tavrik
