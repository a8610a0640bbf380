#pragma once
// How one keyed exchange ended, for every family: the reply, nothing at
// all, a refusal, or only datagrams that were not the reply.
#include <cstdint>
#include <span>
#include <vector>

#include "core/request.h"
#include "core/transport.h"

namespace tavrik {

// How an exchange ended: the reply; nothing at all; the right reply with a
// nonzero status; or only datagrams of another length or code.
enum class ExchangeResult { Ok, NoAnswer, Refused, Unexpected };

// "ok", "no answer", "refused", "unexpected reply".
const char* exchangeResultText(ExchangeResult result);

// One exchange of request as the given protocol family speaks op, with its
// reply classified. On Ok reply holds the whole reply; otherwise it is empty.
ExchangeResult runExchange(Transport& transport, std::span<const std::uint8_t> request, Opcode op,
                           ProtocolFamily family, std::vector<std::uint8_t>& reply);

}  // namespace tavrik
