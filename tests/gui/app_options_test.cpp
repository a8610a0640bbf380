// The workbench's command line: where traffic goes, and bad values refused.
#include <gtest/gtest.h>

#include "shell/app_options.h"

namespace tavrik {
namespace {

// Repeated --interface values gather in order. A search port of 0 is accepted, while a device port
// of 0 is refused below.
TEST(AppOptions, NetworkOptionsFillTheLinkSettings) {
  QString error;
  const auto options = parseAppOptions({"tavrik", "--interface", "127.0.0.1", "--interface", "127.0.0.2",
                                        "--broadcast", "127.255.255.255", "--device-port", "40000",
                                        "--search-port", "0"},
                                       &error);
  ASSERT_TRUE(options) << error.toStdString();
  EXPECT_EQ(options->settings.interfaces, (std::vector<std::string>{"127.0.0.1", "127.0.0.2"}));
  EXPECT_EQ(options->settings.broadcastAddress, "127.255.255.255");
  EXPECT_EQ(options->settings.devicePort, 40000);
  EXPECT_EQ(options->settings.searchPort, 0);
  EXPECT_FALSE(options->demo);
}

// The firmware key is stored exactly as typed, with no check. Without options the firmware port is
// 1698 and there is no key.
TEST(AppOptions, FirmwareOptionsSetThePortAndPassTheKeyOnUnchecked) {
  QString error;
  const auto options = parseAppOptions({"tavrik", "--firmware-port", "1700", "--firmware-key", "not-yet-checked"},
                                       &error);
  ASSERT_TRUE(options) << error.toStdString();
  EXPECT_EQ(options->settings.firmwarePort, 1700);
  EXPECT_EQ(options->firmwareKey, "not-yet-checked");  // refused, unshown, when Upgrade is pressed
  const auto defaults = parseAppOptions({"tavrik"}, &error);
  EXPECT_EQ(defaults->settings.firmwarePort, 1698);
  EXPECT_FALSE(defaults->firmwareKey);
}

// --demo alone leaves the interfaces empty and the broadcast, device port and search port at their
// defaults.
TEST(AppOptions, DefaultsAreTheDevicesOwn) {
  QString error;
  const auto options = parseAppOptions({"tavrik", "--demo"}, &error);
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->demo);
  EXPECT_TRUE(options->settings.interfaces.empty());
  EXPECT_EQ(options->settings.broadcastAddress, "255.255.255.255");
  EXPECT_EQ(options->settings.devicePort, 63879);
  EXPECT_EQ(options->settings.searchPort, 8004);
}

TEST(AppOptions, SystemFrameIsAskedForByName) {
  QString error;
  EXPECT_FALSE(parseAppOptions({"tavrik"}, &error)->systemFrame);
  EXPECT_TRUE(parseAppOptions({"tavrik", "--system-frame", "--demo"}, &error)->systemFrame);
  EXPECT_TRUE(appUsage().contains("--system-frame"));
}

// Each case follows the program name, and the error must contain the named text. A missing value
// and an unknown option are named without their dashes, and a stray word is named as typed.
TEST(AppOptions, BadValuesAreRefusedWithTheOptionNamed) {
  const struct {
    QStringList args;
    const char* named;
  } cases[] = {
      {{"--interface", "127.0.0"}, "--interface"},
      {{"--interface", "lo"}, "--interface"},
      {{"--broadcast", "256.1.1.1"}, "--broadcast"},
      {{"--device-port", "0"}, "--device-port"},
      {{"--device-port", "65536"}, "--device-port"},
      {{"--search-port", "-1"}, "--search-port"},
      {{"--search-port", "80x"}, "--search-port"},
      {{"--device-port"}, "device-port"},
      {{"--firmware-port", "0"}, "--firmware-port"},
      {{"--no-such-option"}, "no-such-option"},
      {{"stray"}, "stray"},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(parseAppOptions(QStringList{"tavrik"} + c.args, &error)) << c.args.join(' ').toStdString();
    EXPECT_TRUE(error.contains(c.named)) << error.toStdString();
  }
}

}  // namespace
}  // namespace tavrik
