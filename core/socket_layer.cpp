/*
 * Supplies the default batch receive, calling receive() once for each slot.
 */
#include "core/socket_layer.h"

namespace tavrik {

std::size_t DatagramSocket::receiveBatch(DatagramBatch& batch) {
  std::size_t taken = 0;
  for (; taken < DatagramBatch::kSlots; ++taken) {
    const int count = receive(batch.slot(taken));
    // Stops at the first empty read, so a short batch means the socket is empty.
    if (count == kNothing) break;
    // A dropped datagram still uses up a slot and is marked so that readers skip it.
    batch.setLength(taken, count < 0 ? DatagramBatch::kDropped : count);
  }
  batch.setSize(taken);
  return taken;
}

}  // namespace tavrik
