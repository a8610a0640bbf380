#pragma once
// The network page ("基本设置") of the serial device server dialog: device
// name, address type and five addresses, mapped to the ServerNetworkBlock.
#include <array>
#include <optional>
#include <string>

#include "settings/ipv4_field.h"
#include "settings/choice_list.h"
#include "settings/field_issue.h"
#include "settings/text_field.h"
#include "servers/server_blocks.h"

namespace tavrik {

enum class ServerAddress { Ip, Mask, Gateway, PrimaryDns, AlternateDns };
constexpr std::size_t kServerAddressCount = 5;

class ServerNetworkPageModel {
 public:
  ServerNetworkPageModel();

  // "Static IP address", "Dynamic IP address (DHCP)".
  static ChoiceList addressTypeList();

  // Fields as typed (device bytes, dotted text); validate() checks them.
  TextField& deviceName() { return deviceName_; }
  const TextField& deviceName() const { return deviceName_; }
  int addressType() const { return addressType_; }
  Ipv4Field& address(ServerAddress which) { return addresses_[static_cast<std::size_t>(which)]; }
  const Ipv4Field& address(ServerAddress which) const { return addresses_[static_cast<std::size_t>(which)]; }
  // The five address fields are editable only with a static address.
  bool addressesEnabled() const { return addressesEnabled_; }

  // The address type was set or changed: enables or disables the addresses.
  void onAddressTypeChanged(int index);

  void fill(const ServerNetworkBlock& block);
  // The first field that cannot be written: a name longer than 31
  // characters, an incomplete or invalid address (enabled or not, as every
  // address is sent).
  std::optional<FieldIssue> validate() const;
  // The block as read with the page's fields: a name the user did not
  // touch keeps its bytes, the address type without a selection stays as
  // read, the five addresses go as they stand, enabled or not. Call after
  // validate() found nothing.
  ServerNetworkBlock build(const ServerNetworkBlock& asRead) const;

 private:
  TextField deviceName_;
  int addressType_ = 0;
  std::array<Ipv4Field, kServerAddressCount> addresses_;
  bool addressesEnabled_ = true;
};

}  // namespace tavrik
