#pragma once
// The network page ("基本设置") of the serial device server dialog: device
// name, address type and five addresses, mapped to the ServerNetworkBlock.
#include <array>
#include <string>

#include "core/ipv4.h"
#include "settings/choice_list.h"
#include "servers/server_blocks.h"

namespace tavrik {

enum class ServerAddress { Ip, Mask, Gateway, PrimaryDns, AlternateDns };
constexpr std::size_t kServerAddressCount = 5;

class ServerNetworkPageModel {
 public:
  ServerNetworkPageModel() { onAddressTypeChanged(0); }

  // "静态 IP 地址", "动态 IP 地址(DHCP)".
  static ChoiceList addressTypeList();

  const std::string& deviceName() const { return deviceName_; }
  int addressType() const { return addressType_; }
  const Ipv4& address(ServerAddress which) const { return addresses_[static_cast<std::size_t>(which)]; }
  // The five address fields are editable only with a static address.
  bool addressesEnabled() const { return addressesEnabled_; }

  void setDeviceName(std::string text) { deviceName_ = std::move(text); }
  void setAddress(ServerAddress which, const Ipv4& value) { addresses_[static_cast<std::size_t>(which)] = value; }
  // The address type was set or changed: enables or disables the addresses.
  void onAddressTypeChanged(int index);

  void fill(const ServerNetworkBlock& block);
  // A block from zeros: the name cut to 31 characters, the address type
  // (as read while the list shows none) and the five addresses as they
  // stand, enabled or not.
  ServerNetworkBlock build(const ServerNetworkBlock& asRead) const;

 private:
  std::string deviceName_;
  int addressType_ = 0;
  std::array<Ipv4, kServerAddressCount> addresses_{};
  bool addressesEnabled_ = true;
};

}  // namespace tavrik
