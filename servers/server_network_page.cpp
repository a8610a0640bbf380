/*
 * Keeps the network page's device name, address type and five IPv4 fields, and moves them to and
 * from the network block. The address type decides whether the address fields can be edited.
 * fill() shows a block on the page. validate() reports the first field that cannot be written, and
 * build() lays the fields over the block as read.
 */
#include "servers/server_network_page.h"

#include <algorithm>

#include "core/bytes.h"
#include "core/user_text.h"
#include "servers/field_issues.h"

namespace tavrik {

namespace {

using namespace std::string_view_literals;

constexpr ChoiceTable kAddressTypes{std::array<ChoiceEntry, 2>{
    {{"static", TAVRIK_TEXT("ModelText", "Static IP address"), "静态 IP 地址"},
     {"dhcp", TAVRIK_TEXT("ModelText", "Dynamic IP address (DHCP)"), "动态 IP 地址(DHCP)"}}}};
// Position 0 is "static", the only type that leaves the address fields editable.
constexpr int kStatic = 0;

// The order must match ServerAddress, because address(which) uses the enum value as an index into
// this table and into addresses_.
constexpr std::array<std::size_t, kServerAddressCount> kAddressOffsets{
    servernet::kIp, servernet::kMask, servernet::kGateway, servernet::kPrimaryDns, servernet::kAlternateDns};

}  // namespace

ServerNetworkPageModel::ServerNetworkPageModel()
    : deviceName_(TAVRIK_TEXT("ModelText", "Device name"), servernet::kNameSize),
      addresses_{
          Ipv4Field(TAVRIK_TEXT("ModelText", "Local IP address")), Ipv4Field(TAVRIK_TEXT("ModelText", "Subnet mask")),
          Ipv4Field(TAVRIK_TEXT("ModelText", "Default gateway")), Ipv4Field(TAVRIK_TEXT("ModelText", "Preferred DNS")),
          Ipv4Field(TAVRIK_TEXT("ModelText", "Alternate DNS"))} {
  // A new page starts with the static type and editable addresses until a block is read.
  onAddressTypeChanged(0);
}

ChoiceList ServerNetworkPageModel::addressTypeList() { return kAddressTypes; }

void ServerNetworkPageModel::onAddressTypeChanged(int index) {
  addressType_ = clampSelection(addressTypeList(), index);
  addressesEnabled_ = addressType_ == kStatic;
}

void ServerNetworkPageModel::fill(const ServerNetworkBlock& block) {
  deviceName_.show(block, servernet::kName);
  for (std::size_t i = 0; i < kServerAddressCount; ++i) {
    Ipv4 address{};
    // The four address bytes are copied in the order stored, which is network order.
    std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(kAddressOffsets[i]), 4, address.begin());
    addresses_[i].show(address);
  }
  // The type is applied last, through the same handler as a user change, so the enabled state
  // follows the read word.
  onAddressTypeChanged(selectionFromWord(addressTypeList(), getU32BE(block, servernet::kAddressType)));
}

std::optional<FieldIssue> ServerNetworkPageModel::validate() const {
  // The name is checked first, then the addresses in enum order, and only the first issue is
  // returned.
  if (auto issue = issueOf(deviceName_)) return issue;
  for (const Ipv4Field& address : addresses_)
    if (auto issue = issueOf(address)) return issue;
  return std::nullopt;
}

ServerNetworkBlock ServerNetworkPageModel::build(const ServerNetworkBlock& asRead) const {
  // Copying the read block lets put() leave an untouched name's bytes as they were.
  ServerNetworkBlock block = asRead;
  deviceName_.put(block, servernet::kName);
  putU32BE(block, servernet::kAddressType,
           wordFromSelection(addressType_, getU32BE(asRead, servernet::kAddressType)));
  for (std::size_t i = 0; i < kServerAddressCount; ++i) {
    const Ipv4& address = addresses_[i].value();
    // Disabled addresses are sent too, as shown.
    std::copy(address.begin(), address.end(), block.begin() + static_cast<std::ptrdiff_t>(kAddressOffsets[i]));
  }
  return block;
}

}  // namespace tavrik
