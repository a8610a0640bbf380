#pragma once
// A simulated fleet on loopback with the real transport pointed at it, and
// the site file operations run against it.
#include <gtest/gtest.h>

#include <memory>

#include "core/clock.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "sim/loopback_fleet.h"
#include "sitefile/site_export.h"
#include "sitefile/site_restore.h"

namespace tavrik::site::test {

class SimSite : public ::testing::Test {
 protected:
  void start(sim::Fleet fleet) {
    std::string error;
    sim_ = sim::startOnLoopback(std::move(fleet), link_, 0, &error);
    ASSERT_TRUE(sim_) << error;
    transport_ = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), link_, link_.interfaces);
  }

  std::vector<SiteDevice> listed() const {
    std::vector<SiteDevice> devices;
    for (std::size_t i = 0; i < sim_->deviceCount(); ++i) devices.push_back({sim_->record(i), "t", "127.0.0.1", {}});
    return devices;
  }

  SiteDocument exportAll(bool secrets) {
    const ExportResult result = exportSite(listed(), *transport_, {true, secrets});
    EXPECT_EQ(result.failures, 0u);
    return result.document;
  }

  // Restores the file's entry i onto simulated device target; the plan.
  RestorePlan restore(const SiteDocument& file, std::size_t i, std::size_t target, bool keepIdentity = true,
                      bool write = true) {
    SiteRestore restore(file.devices.at(i), sim_->record(target), *transport_, keepIdentity);
    const RestorePlan plan = restore.plan();
    if (write && plan.refusal.empty()) {
      const OperationReport report = restore.write();
      EXPECT_FALSE(report.failed()) << report.summary();
    }
    return plan;
  }

  LinkSettings link_;
  std::unique_ptr<sim::Simulator> sim_;
  std::unique_ptr<UdpTransport> transport_;
};

// The simulator's read opcode of a site file block.
inline Opcode readOpOf(const std::string& block) {
  if (block == "info") return OP_READ_INFO;
  if (block == "network") return OP_READ_NETWORK;
  if (block == "ports1" || block == "wireless") return OP_READ_PORTS1;
  if (block == "ports2" || block == "serial") return OP_READ_PORTS2;
  return OP_READ_PORTS3;  // ports3, mode
}

}  // namespace tavrik::site::test
