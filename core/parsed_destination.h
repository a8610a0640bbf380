#pragma once
// The last destination a socket sent to, kept parsed: a sender that sends
// every packet to one address parses its text once, not per packet. One
// per socket, used by the thread that sends on it.
#include <optional>

#include "core/socket_layer.h"

namespace tavrik {

template <class Address>
class ParsedDestination {
 public:
  // The system address of to: the kept one when to is the last
  // destination, else parse(to, address) (false: not an address, nullptr).
  template <class Parse>
  const Address* of(const Endpoint& to, Parse parse) {
    if (last_ && last_->port == to.port && last_->address == to.address) return &address_;
    last_.reset();
    if (!parse(to, address_)) return nullptr;
    last_ = to;
    return &address_;
  }

 private:
  std::optional<Endpoint> last_;  // the destination address_ holds
  Address address_{};
};

}  // namespace tavrik
