#pragma once
// What the firmware benchmarks share: a loopback sink that never reads (the
// kernel drops what overflows it), a packet key made up on the spot (no
// device's key is needed), a random image and the process's processor time.
#include <time.h>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "core/socket_layer.h"
#include "firmware/data_block.h"
#include "firmware/packet_cipher.h"

namespace tavrik::bench {

// A bound loopback socket nobody reads, so that sends are not refused;
// nullptr (said on stderr) when it cannot be opened.
inline std::unique_ptr<DatagramSocket> openSink() {
  auto sink = systemSocketLayer().openUdp("127.0.0.1", 0);
  if (!sink) std::fprintf(stderr, "cannot open the loopback sink\n");
  return sink;
}

inline CipherState madeUpCipher(std::mt19937& random) {
  PacketKey key;
  for (auto& b : key) b = static_cast<std::uint8_t>(random());
  return scheduleKey(key);
}

inline FirmwareImage randomImage(std::size_t size, std::mt19937& random) {
  std::vector<std::uint8_t> file(size);
  for (auto& b : file) b = static_cast<std::uint8_t>(random());
  return FirmwareImage{static_cast<std::uint32_t>(file.size()), FileBlocks(file)};
}

inline double processCpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace tavrik::bench
