// The simulator writes its records with its own offsets; the golden record
// pins them independently of the workbench's.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "sim/sim_device.h"
#include "tests/core/golden_record.h"

namespace tavrik::sim {
namespace {

TEST(SimRecord, AnIdentityBecomesTheGoldenRecordByteForByte) {
  DeviceIdentity id;
  id.typeCode = 0x90000008;
  id.keyBytes[0] = 0x5A;
  id.keyBytes[1] = 0x17;
  const std::uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
  std::copy(std::begin(mac), std::end(mac), id.mac);
  const std::uint8_t ip[4] = {192, 168, 1, 20};
  std::copy(std::begin(ip), std::end(ip), id.ip);
  id.name = "Stage-Left";
  id.description = "Truss 3 DMX";
  id.net = 0x01;
  id.subUni = 0x23;
  id.uniCount = 4;

  const SimDevice device = SimDevice::fromIdentity(id);
  for (std::size_t i = 0; i < test::kGoldenRecord.size(); ++i)
    EXPECT_EQ(device.record.bytes[i], test::kGoldenRecord[i]) << "byte " << i;
}

}  // namespace
}  // namespace tavrik::sim
