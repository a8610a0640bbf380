/*
 * Builds a simulated device's answer to a search or keyed request. A keyed request is matched to
 * an opcode table row and checked for framing, then answered from the device's record or stored
 * blocks. The device's faults are applied last. Each answer is built in an Answer buffer; nullopt
 * means the device stays silent.
 */
#include "sim/responder.h"

#include <algorithm>

#include "core/bytes.h"
#include "core/crc16.h"
#include "sim/server_blocks.h"

namespace tavrik::sim {
namespace {

constexpr std::uint16_t kRecordReplyLengthField = 24;  // what devices put in search and query replies
constexpr std::size_t kCheckWordOffset = 20;

// Devices answer the device query with the search's reply code 0x81, not
// 0x82; every other reply carries the request's opcode with bit 7 set.
std::uint8_t replyCodeFor(Opcode op) {
  return op == OP_QUERY_DEVICE ? replyCodeOf(OP_SEARCH) : replyCodeOf(op);
}

// An answer of total bytes, zeros after the header. nullopt for a reply
// longer than any the table holds.
std::optional<Answer> replyHeader(std::uint8_t code, std::uint8_t status, std::uint16_t lengthField,
                                  std::size_t total) {
  // Keeping total below kMaxReplySize leaves room for the byte a wrongLength fault appends, so
  // such a reply still fits a keyed slot of kMaxReplySize bytes.
  if (total >= kMaxReplySize) return std::nullopt;
  Answer a;
  a.size = total;
  const std::span<std::uint8_t> r = std::span(a.buffer).first(total);
  r[header::kOpcode] = code;
  r[header::kStatus] = status;
  putU16BE(r, header::kLength, lengthField);
  return a;
}

std::optional<Answer> recordReply(const SimDevice& device, std::uint8_t code) {
  auto r = replyHeader(code, 0, kRecordReplyLengthField, header::kSize + record::kSize);
  std::copy(device.record.bytes.begin(), device.record.bytes.end(), r->buffer.begin() + header::kSize);
  return r;
}

std::optional<Answer> withFaults(const DeviceFaults& f, std::optional<Answer> answer) {
  if (f.silent || !answer) return std::nullopt;
  // Clearing bit 7 removes the reply marking, e.g. 0x85 becomes 0x05.
  if (f.wrongCode) answer->buffer[header::kOpcode] &= 0x7F;
  // Appends a zero byte past the real end, so size no longer matches the length field or the
  // table's reply length.
  if (f.wrongLength) answer->buffer[answer->size++] = 0;
  answer->delayMs = f.delayMs;
  answer->copies = f.everyInterface ? 2 : 1;
  return answer;
}

// The table row the device answers by: its own family's, the device query's,
// and for the Wi-Fi module the node form of the commands.
std::optional<OpcodeEntry> rowFor(Opcode op, ProtocolFamily family) {
  // The device's own family is tried first, so its row wins over the device-list row for the same
  // opcode; the node fallback applies to the Wi-Fi module only.
  if (auto e = findOpcode(op, family)) return e;
  if (auto e = findOpcode(op, ProtocolFamily::DeviceList)) return e;
  if (family == ProtocolFamily::WifiModule) return findOpcode(op, ProtocolFamily::Node);
  return std::nullopt;
}

bool framingHolds(const OpcodeEntry& row, std::span<const std::uint8_t> request) {
  // Both the table's length and the header's own length field must equal the datagram's size. For
  // check-word rows, bytes 20-21 must hold the CRC-16/Modbus of bytes 0-19.
  if (request.size() != row.requestLength || getU16BE(request, header::kLength) != request.size()) return false;
  if (row.form != RequestForm::KeyedWithCheckWord) return true;
  return getU16BE(request, kCheckWordOffset) == crc16Modbus(request.first(kCheckWordOffset));
}

std::optional<Answer> readReply(const SimDevice& device, const OpcodeEntry& row) {
  const auto size = device.blocks.size(row.opcode);
  // The stored block must exactly fill the table's reply after the header; a block of another size
  // is never padded or cut, and the device stays silent.
  if (!size || header::kSize + *size != row.replyLength) return std::nullopt;
  auto r = replyHeader(replyCodeFor(row.opcode), 0, row.replyLength, row.replyLength);
  if (r) device.blocks.read(row.opcode, std::span(r->buffer).subspan(header::kSize, *size));
  return r;
}

std::optional<Answer> writeReply(SimDevice& device, const OpcodeEntry& row, std::span<const std::uint8_t> request) {
  const auto readOp = readOpcodeForWrite(row.opcode);
  const auto size = readOp ? device.blocks.size(*readOp) : std::nullopt;
  // The body runs from kBodyOffset to the datagram's end and must be as long as the block the
  // matching read returns.
  if (!size || kBodyOffset + *size != request.size()) return std::nullopt;
  const auto body = request.subspan(kBodyOffset);
  // A refused write stores nothing but is still answered, as a header-only reply with status 1
  // instead of 0.
  const bool refused = device.faults.writeStatus1 || !takesWrittenBlock(device.family(), *readOp, body);
  if (!refused) device.storeWritten(*readOp, body);
  return replyHeader(replyCodeFor(row.opcode), refused ? 1 : 0, header::kSize, header::kSize);
}

std::optional<Answer> replyTo(SimDevice& device, const OpcodeEntry& row, std::span<const std::uint8_t> request) {
  switch (row.opcode) {
    case OP_QUERY_DEVICE:
      return recordReply(device, replyCodeFor(row.opcode));
    case OP_APPLY:
      return replyHeader(replyCodeFor(row.opcode), device.faults.applyStatus1 ? 1 : 0, header::kSize, header::kSize);
    case OP_RESTORE_DEFAULTS:
      device.restoreDefaults();
      return replyHeader(replyCodeFor(row.opcode), 0, header::kSize, header::kSize);
    default:
      break;
  }
  // An opcode with a read counterpart is a write; any other is read from the device's blocks.
  if (readOpcodeForWrite(row.opcode)) return writeReply(device, row, request);
  return readReply(device, row);
}

}  // namespace

std::optional<std::vector<DeviceKey>> parseSearch(std::span<const std::uint8_t> request) {
  if (request.size() < header::kSize || request[header::kOpcode] != OP_SEARCH) return std::nullopt;
  const std::size_t keyBytes = request.size() - header::kSize;
  // Each key takes kKeySize bytes after the header; a partial key or more than kMaxSearchKeys keys
  // voids the search, while a header-only search gives an empty list.
  if (keyBytes % kKeySize != 0 || keyBytes / kKeySize > kMaxSearchKeys) return std::nullopt;
  if (getU16BE(request, header::kLength) != request.size()) return std::nullopt;
  std::vector<DeviceKey> keys(keyBytes / kKeySize);
  for (std::size_t i = 0; i < keys.size(); ++i)
    std::copy_n(request.begin() + header::kSize + i * kKeySize, kKeySize, keys[i].begin());
  return keys;
}

std::optional<DeviceKey> requestKey(std::span<const std::uint8_t> request) {
  if (request.size() < kKeyOffset + kKeySize) return std::nullopt;
  DeviceKey key;
  std::copy_n(request.begin() + kKeyOffset, kKeySize, key.begin());
  return key;
}

std::optional<Answer> answerSearch(const SimDevice& device) {
  return withFaults(device.faults, recordReply(device, replyCodeOf(OP_SEARCH)));
}

std::optional<Answer> answerKeyed(SimDevice& device, std::span<const std::uint8_t> request) {
  // Silence is checked before replyTo runs, because replyTo can store writes or restore defaults;
  // withFaults alone would suppress only the reply, not those changes.
  if (device.faults.silent || request.size() < header::kSize) return std::nullopt;
  const auto op = static_cast<Opcode>(request[header::kOpcode]);
  auto row = rowFor(op, device.family());
  // A search opcode gets no keyed answer here, even if it carries a key.
  if (!row || row->form == RequestForm::Search || !framingHolds(*row, request)) return std::nullopt;
  return withFaults(device.faults, replyTo(device, *row, request));
}

}  // namespace tavrik::sim
