/*
 * Starts the built-in simulated fleet on loopback before each test and points a UdpTransport at
 * the same link settings. Tests build device settings for the fleet's records through it.
 * deviceOfType finds a record by type code, and opened builds and reads in one call, flagging a
 * failed read without stopping the test.
 */
#pragma once
// Every family's device-settings interface against the simulated fleet on
// loopback, one device of every type code.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/clock.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "factory/device_settings_factory.h"
#include "sim/loopback_fleet.h"

namespace tavrik {

class DeviceSettingsOnSim : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    sim_ = sim::startOnLoopback(sim::Fleet::builtIn(), link_, 0, &error);
    // If the fleet fails to start, the test stops here and prints the error text.
    ASSERT_TRUE(sim_) << error;
    transport_ = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), link_, link_.interfaces);
  }

  SummaryInfo deviceOfType(std::uint32_t typeCode) const {
    for (std::size_t i = 0; i < sim_->deviceCount(); ++i) {
      if (sim_->record(i).typeCode() == typeCode) return sim_->record(i);
    }
    // A missing type is reported as a failure, and record 0 is returned so the caller can still go
    // on.
    ADD_FAILURE() << "no device of type " << typeCode;
    return sim_->record(0);
  }

  std::unique_ptr<DeviceSettings> opened(std::uint32_t typeCode) {
    auto settings = makeDeviceSettings(deviceOfType(typeCode), *transport_);
    const OperationReport read = settings->read();
    EXPECT_FALSE(read.failed()) << read.summary();
    return settings;
  }

  LinkSettings link_;
  std::unique_ptr<sim::Simulator> sim_;
  std::unique_ptr<UdpTransport> transport_;
};

}  // namespace tavrik
