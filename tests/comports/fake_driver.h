/*
 * A service manager that records, in order and in one shared calls list, every call that
 * installation and the port query make, and lets a test make the manager, the Z_NSER service or
 * the admin device fail to open. openControl hands out a Control, and its openService hands out
 * RecordedService objects. Both hold a reference back to this manager, which must outlive them,
 * and each logs its own close when destroyed. createService and start always report failure, read
 * as "already exists" and "already running".
 */
#pragma once
// A service manager that records what installation asks of it, for the
// driver installation and the port query tests.
#include <memory>
#include <string>
#include <vector>

#include "comports/service_manager.h"

namespace tavrik::comports::test {

class FakeServiceManager : public ServiceManager {
 public:
  bool controlOpens = true;
  bool driverServiceOpens = true;
  bool deviceOpens = true;
  // openAdminDevice sets this and adminDeviceOpen reads it. Tests set it directly to skip the
  // open.
  bool deviceOpen = false;
  std::vector<std::string> calls;
  // Keeps a copy of each spec passed to createService, repeats included.
  std::vector<ServiceSpec> created;

  std::string executableFolder() const override { return "C:\\Program Files\\Tavrik"; }

  std::unique_ptr<ServiceControl> openControl() override {
    calls.push_back("open manager");
    if (!controlOpens) return nullptr;
    return std::make_unique<Control>(*this);
  }

  bool openAdminDevice() override {
    calls.push_back("open admin device");
    deviceOpen = deviceOpens;
    return deviceOpen;
  }

  bool adminDeviceOpen() const override { return deviceOpen; }

 private:
  class RecordedService : public Service {
   public:
    RecordedService(FakeServiceManager& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
    ~RecordedService() override { owner_.calls.push_back("close " + name_); }
    bool start() override {
      owner_.calls.push_back("start " + name_);
      return false;  // "already running": installation goes on regardless
    }

   private:
    FakeServiceManager& owner_;
    std::string name_;
  };

  class Control : public ServiceControl {
   public:
    explicit Control(FakeServiceManager& owner) : owner_(owner) {}
    ~Control() override { owner_.calls.push_back("close manager"); }
    bool createService(const ServiceSpec& service) override {
      owner_.calls.push_back("create " + service.name);
      owner_.created.push_back(service);
      return false;  // "already exists"
    }
    std::unique_ptr<Service> openService(const std::string& name) override {
      owner_.calls.push_back("open " + name);
      // Only the Z_NSER service can be made to fail. Any other name always opens.
      if (name == "Z_NSER" && !owner_.driverServiceOpens) return nullptr;
      return std::make_unique<RecordedService>(owner_, name);
    }

   private:
    FakeServiceManager& owner_;
  };
};

}  // namespace tavrik::comports::test
