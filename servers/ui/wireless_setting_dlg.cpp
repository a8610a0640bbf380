/*
 * Builds the wireless page: mode, SSID and security controls above a stack holding a WEP page, a
 * WPA page, a WPA2 page and an empty page. Each control forwards user input to a model setter.
 * Changes that can alter other shown values (security, key size, key format) are followed by
 * refresh. refresh rewrites every control from the model with its signals blocked and picks the
 * visible sub-page.
 */
#include "servers/ui/wireless_setting_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "servers/ui/secret_edit.h"
#include "widgets/device_text_edit.h"
#include "widgets/eight_bit_text.h"
#include "widgets/page_controls.h"

namespace tavrik {

namespace {
// 13 bytes at two hex digits per byte give 26 characters.
constexpr int kKeyTextLength = 26;  // the longest key: 13 bytes in HEX
// A 32-byte key at two hex digits per byte gives 64 characters.
constexpr int kPassphraseLength = 64;  // the key itself in HEX
// The index of the fourth widget added to subPages_.
constexpr int kNoSubPage = 3;       // the empty page of the stack

// WPA maps to slot 0 and every other value to slot 1, matching the order of wpa_.
std::size_t wpaIndex(SecuritySubPage page) { return page == SecuritySubPage::Wpa ? 0 : 1; }
}  // namespace

CWirelessSettingDlg::CWirelessSettingDlg(WirelessPageModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  mode_ = addChoice("wireless.mode", WirelessPageModel::modeList());
  ssid_ = new QLineEdit(this);
  ssid_->setObjectName("wireless.ssid");
  ssid_->setAccessibleName(QString::fromStdString(model_.ssid().label()));
  // The field accepts at most one character fewer than kSsidSize.
  ssid_->setMaxLength(static_cast<int>(serverwireless::kSsidSize) - 1);
  security_ = addChoice("wireless.security", WirelessPageModel::securityList());
  auto* form = new QFormLayout;
  form->addRow(tr("Wireless Mode:"), mode_);
  form->addRow(tr("Network Name (SSID):"), ssid_);
  form->addRow(tr("Wireless Security:"), security_);

  // refresh uses static_cast<int>(visible) as the stack index, so the add order below must match
  // the SecuritySubPage values. The empty page lands at kNoSubPage.
  subPages_ = new QStackedWidget(this);
  subPages_->addWidget(makeWepPage());
  subPages_->addWidget(makeWpaPage(SecuritySubPage::Wpa, "CWapSettings", "wireless.wpa."));
  subPages_->addWidget(makeWpaPage(SecuritySubPage::Wpa2, "CWap2Settings", "wireless.wpa2."));
  subPages_->addWidget(new QWidget(subPages_));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(subPages_);
  layout->addStretch();

  // A mode change only stores the index; it needs no refresh.
  connect(mode_, &QComboBox::currentIndexChanged, this, [this](int i) { model_.setMode(i); });
  bindDeviceText(ssid_, [this](std::string bytes) { model_.ssid().type(std::move(bytes)); });
  // A new security choice can change the visible sub-page, so the model is told first and the page
  // is then redrawn.
  connect(security_, &QComboBox::currentIndexChanged, this, [this](int i) {
    model_.onSecurityChanged(i);
    refresh();
  });
  refresh();
}

QComboBox* CWirelessSettingDlg::addChoice(const QString& name, ChoiceList list) {
  auto* combo = makeChoiceCombo(list, this);
  combo->setObjectName(name);
  return combo;
}

QWidget* CWirelessSettingDlg::makeWepPage() {
  auto* page = new QWidget(subPages_);
  page->setObjectName("CWepSettings");
  keySize_ = addChoice("wireless.wep.key_size", WirelessPageModel::keySizeList());
  defaultKey_ = addChoice("wireless.wep.default_key", WirelessPageModel::defaultKeyList());
  keyFormat_ = addChoice("wireless.wep.key_format", WirelessPageModel::keyFormatList());
  auto* form = new QFormLayout(page);
  form->addRow(tr("WEP Encryption:"), keySize_);
  form->addRow(tr("Default WEP Key:"), defaultKey_);
  form->addRow(tr("Key Format:"), keyFormat_);
  // Names and labels count from 1; for example, n = 0 gives "wireless.wep.key1" and "WEP Key 1".
  for (std::size_t n = 0; n < keys_.size(); ++n) {
    auto* secret = new CSecretEdit(page);
    keys_[n] = secret->edit();
    keys_[n]->setObjectName(QStringLiteral("wireless.wep.key%1").arg(n + 1));
    keys_[n]->setMaxLength(kKeyTextLength);
    keys_[n]->setAccessibleName(tr("WEP Key %1").arg(n + 1));
    form->addRow(tr("WEP Key %1:").arg(n + 1), secret);
    // n is captured by value, so each edit writes its own key index.
    bindDeviceText(keys_[n], [this, n](std::string bytes) { model_.setKeyText(static_cast<int>(n), std::move(bytes)); });
  }
  // After the key size or key format changes, refresh shows the key texts as the model now reports
  // them.
  connect(keySize_, &QComboBox::currentIndexChanged, this, [this](int i) {
    model_.onKeySizeChanged(i);
    refresh();
  });
  connect(defaultKey_, &QComboBox::currentIndexChanged, this, [this](int i) { model_.setDefaultKey(i); });
  connect(keyFormat_, &QComboBox::currentIndexChanged, this, [this](int i) {
    model_.setKeyFormat(i);
    refresh();
  });
  return page;
}

// Both WPA pages come from this one builder and differ only in their wpa_ slot, class name and
// object-name prefix.
QWidget* CWirelessSettingDlg::makeWpaPage(SecuritySubPage which, const char* className, const QString& prefix) {
  auto* page = new QWidget(subPages_);
  page->setObjectName(className);
  WpaControls& controls = wpa_[wpaIndex(which)];
  controls.cipher = addChoice(prefix + "cipher", WirelessPageModel::cipherList());
  auto* secret = new CSecretEdit(page);
  controls.passphrase = secret->edit();
  controls.passphrase->setObjectName(prefix + "passphrase");
  controls.passphrase->setMaxLength(kPassphraseLength);
  controls.passphrase->setAccessibleName(QString::fromStdString(model_.wpa(which).passphrase.label()));
  auto* form = new QFormLayout(page);
  form->addRow(tr("Cipher:"), controls.cipher);
  form->addRow(tr("Passphrase:"), secret);
  connect(controls.cipher, &QComboBox::currentIndexChanged, this, [this, which](int i) { model_.setCipher(which, i); });
  bindDeviceText(controls.passphrase,
                 [this, which](std::string bytes) { model_.setPassphrase(which, std::move(bytes)); });
  return page;
}

void CWirelessSettingDlg::refresh() {
  // The blockers keep values written here from reaching the model as if the user had changed them.
  // The key edits and WPA controls are blocked inside their own loops.
  const QSignalBlocker b1(mode_), b2(ssid_), b3(security_), b4(keySize_), b5(defaultKey_), b6(keyFormat_);
  mode_->setCurrentIndex(model_.mode());
  showText(ssid_, fromDeviceText(model_.ssid().text()));
  security_->setCurrentIndex(model_.security());
  keySize_->setCurrentIndex(model_.keySize());
  defaultKey_->setCurrentIndex(model_.defaultKey());
  keyFormat_->setCurrentIndex(model_.keyFormat());
  for (std::size_t n = 0; n < keys_.size(); ++n) {
    const QSignalBlocker block(keys_[n]);
    showText(keys_[n], fromDeviceText(model_.keyText(static_cast<int>(n))));
    // The key edits are enabled only while the model reports keys as editable.
    keys_[n]->setEnabled(model_.keysEditable());
  }
  for (const SecuritySubPage which : {SecuritySubPage::Wpa, SecuritySubPage::Wpa2}) {
    const WpaControls& controls = wpa_[wpaIndex(which)];
    const QSignalBlocker block1(controls.cipher), block2(controls.passphrase);
    controls.cipher->setCurrentIndex(model_.wpa(which).cipher);
    // reveal() gives the passphrase in clear; the CSecretEdit masks it on screen unless "Show" is
    // ticked.
    showText(controls.passphrase, fromDeviceText(model_.wpa(which).passphrase.reveal()));
  }
  const SecuritySubPage visible = model_.visibleSubPage();
  // None selects the empty page; any other value is used directly as the stack index.
  subPages_->setCurrentIndex(visible == SecuritySubPage::None ? kNoSubPage : static_cast<int>(visible));
}

}  // namespace tavrik
