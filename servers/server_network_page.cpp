#include "servers/server_network_page.h"

#include <algorithm>

#include "core/bytes.h"

namespace tavrik {

namespace {

using namespace std::string_view_literals;

constexpr std::array kAddressTypes{"静态 IP 地址"sv, "动态 IP 地址(DHCP)"sv};
constexpr int kStatic = 0;

constexpr std::array<std::size_t, kServerAddressCount> kAddressOffsets{
    servernet::kIp, servernet::kMask, servernet::kGateway, servernet::kPrimaryDns, servernet::kAlternateDns};

}  // namespace

ChoiceList ServerNetworkPageModel::addressTypeList() { return kAddressTypes; }

void ServerNetworkPageModel::onAddressTypeChanged(int index) {
  addressType_ = clampSelection(addressTypeList(), index);
  addressesEnabled_ = addressType_ == kStatic;
}

void ServerNetworkPageModel::fill(const ServerNetworkBlock& block) {
  deviceName_ = getText(block, servernet::kName, servernet::kNameSize);
  for (std::size_t i = 0; i < kServerAddressCount; ++i)
    std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(kAddressOffsets[i]), 4, addresses_[i].begin());
  onAddressTypeChanged(selectionFromWord(addressTypeList(), getU32BE(block, servernet::kAddressType)));
}

ServerNetworkBlock ServerNetworkPageModel::build(const ServerNetworkBlock& asRead) const {
  ServerNetworkBlock block{};
  putText(block, servernet::kName, servernet::kNameSize, deviceName_);
  putU32BE(block, servernet::kAddressType,
           wordFromSelection(addressType_, getU32BE(asRead, servernet::kAddressType)));
  for (std::size_t i = 0; i < kServerAddressCount; ++i)
    std::copy(addresses_[i].begin(), addresses_[i].end(), block.begin() + static_cast<std::ptrdiff_t>(kAddressOffsets[i]));
  return block;
}

}  // namespace tavrik
