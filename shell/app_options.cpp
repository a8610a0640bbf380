/*
 * Defines the workbench's command-line options and registers them through one setup that is shared
 * by parsing and by the help text. Parsed values are turned into AppOptions, with addresses and
 * ports checked; the first bad value stops parsing with a one-line reason. The file also reads and
 * writes the list-refresh interval in QSettings, and a stored value is only accepted when it is
 * one of kRefreshChoices.
 */
#include "shell/app_options.h"

#include <array>
#include <cstdint>

#include <algorithm>

#include <QCommandLineParser>
#include <QSettings>

#include "core/bytes.h"

namespace tavrik {
namespace {

// Options built with a value name such as "ADDR" take a value. Those without one, like kDemo and
// kSystemFrame, are plain flags.
const QCommandLineOption kInterface(QStringLiteral("interface"),
                                    QStringLiteral("Send from this local IPv4 address only (repeatable)."),
                                    QStringLiteral("ADDR"));
const QCommandLineOption kBroadcast(QStringLiteral("broadcast"),
                                    QStringLiteral("Send to this address instead of 255.255.255.255."),
                                    QStringLiteral("ADDR"));
const QCommandLineOption kDevicePort(QStringLiteral("device-port"),
                                     QStringLiteral("The devices' UDP port (63879)."), QStringLiteral("N"));
const QCommandLineOption kSearchPort(QStringLiteral("search-port"),
                                     QStringLiteral("Local port for search replies (8004; 0: any)."),
                                     QStringLiteral("N"));
const QCommandLineOption kFirmwarePort(QStringLiteral("firmware-port"),
                                       QStringLiteral("The devices' firmware upgrade port (1698)."),
                                       QStringLiteral("N"));
const QCommandLineOption kFirmwareKey(QStringLiteral("firmware-key"),
                                      QStringLiteral("The firmware packet key, 32 hex digits (else TAVRIK_FIRMWARE_KEY, "
                                                     "else the Firmware/PacketKey setting)."),
                                      QStringLiteral("HEX"));
const QCommandLineOption kDemo(QStringLiteral("demo"),
                               QStringLiteral("Run a simulated fleet on 127.0.0.1 and work with it only."));
const QCommandLineOption kSystemFrame(QStringLiteral("system-frame"),
                                      QStringLiteral("Use the system's window frame instead of the workbench's own."));
const QCommandLineOption kComRegistry(QStringLiteral("com-registry"),
                                      QStringLiteral("Read the COM port driver's configuration from this sample "
                                                     "registry file instead of the system's."),
                                      QStringLiteral("FILE"));
const QCommandLineOption kScreenshots(QStringLiteral("screenshot-script"),
                                      QStringLiteral("Save screenshots into DIR and quit."), QStringLiteral("DIR"));
// Two names make both -h and --help set this option.
const QCommandLineOption kHelp({QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("Show this help."));
const QCommandLineOption kVersionOption(QStringLiteral("version"), QStringLiteral("Show the version."));

// Both parseAppOptions and appUsage call this, so the help text lists exactly the options that are
// parsed.
void describe(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral("Tavrik: find and configure DMX nodes and device servers."));
  parser.addOption(kInterface);
  parser.addOption(kBroadcast);
  parser.addOption(kDevicePort);
  parser.addOption(kSearchPort);
  parser.addOption(kFirmwarePort);
  parser.addOption(kFirmwareKey);
  parser.addOption(kDemo);
  parser.addOption(kSystemFrame);
  parser.addOption(kComRegistry);
  // The shared constant is copied so that only the registered option carries HiddenFromHelp.
  // Lookups through kScreenshots still find it, because options are matched by name.
  QCommandLineOption hidden = kScreenshots;
  hidden.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(hidden);
  parser.addOption(kHelp);
  parser.addOption(kVersionOption);
}

// Only whether the text parses matters; the four bytes are thrown away.
bool isIpv4(const QString& text) {
  std::array<std::uint8_t, 4> bytes{};
  return parseIpv4(text.toStdString(), bytes);
}

// A port number from min to 65535; false on anything else.
bool parsePort(const QString& text, int min, std::uint16_t* out) {
  // toInt fails on empty or non-numeric text. min is 1 for device and firmware ports and 0 for the
  // search port, where 0 means any port.
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < min || value > 65535) return false;
  *out = static_cast<std::uint16_t>(value);
  return true;
}

constexpr char kRefreshSetting[] = "Device List/Refresh Seconds";

}  // namespace

int refreshSecondsSetting() {
  // A missing setting reads as 0, that is, off.
  const int saved = QSettings().value(QString::fromLatin1(kRefreshSetting), 0).toInt();
  // A value that is not a listed choice, for example 15, reads as 0.
  return std::find(kRefreshChoices.begin(), kRefreshChoices.end(), saved) == kRefreshChoices.end() ? 0 : saved;
}

// Stores any value without checking; refreshSecondsSetting filters it when read.
void saveRefreshSeconds(int seconds) { QSettings().setValue(QString::fromLatin1(kRefreshSetting), seconds); }

std::optional<AppOptions> parseAppOptions(const QStringList& arguments, QString* error) {
  QCommandLineParser parser;
  describe(parser);
  // parse() is used rather than process(), so --help and --version do not end the program here but
  // come back as flags. error must point to a QString, since every failure writes to it.
  if (!parser.parse(arguments)) {
    *error = parser.errorText();
    return std::nullopt;
  }
  // The workbench takes no positional arguments, so the first one found is reported.
  if (!parser.positionalArguments().isEmpty()) {
    *error = QStringLiteral("unexpected argument: ") + parser.positionalArguments().front();
    return std::nullopt;
  }
  AppOptions options;
  options.helpRequested = parser.isSet(kHelp);
  options.versionRequested = parser.isSet(kVersionOption);
  // Every --interface is checked, and one bad address rejects the whole command line.
  for (const QString& address : parser.values(kInterface)) {
    if (!isIpv4(address)) {
      *error = QStringLiteral("--interface: not an IPv4 address: ") + address;
      return std::nullopt;
    }
    options.settings.interfaces.push_back(address.toStdString());
  }
  // LinkSettings keeps its own default broadcast address unless the option is given.
  if (parser.isSet(kBroadcast)) {
    const QString address = parser.value(kBroadcast);
    if (!isIpv4(address)) {
      *error = QStringLiteral("--broadcast: not an IPv4 address: ") + address;
      return std::nullopt;
    }
    options.settings.broadcastAddress = address.toStdString();
  }
  // parsePort writes the port only when the value is valid, so the default stays until the value
  // passes.
  if (parser.isSet(kDevicePort) && !parsePort(parser.value(kDevicePort), 1, &options.settings.devicePort)) {
    *error = QStringLiteral("--device-port: expected 1 to 65535, got ") + parser.value(kDevicePort);
    return std::nullopt;
  }
  if (parser.isSet(kSearchPort) && !parsePort(parser.value(kSearchPort), 0, &options.settings.searchPort)) {
    *error = QStringLiteral("--search-port: expected 0 to 65535, got ") + parser.value(kSearchPort);
    return std::nullopt;
  }
  if (parser.isSet(kFirmwarePort) &&
      !parsePort(parser.value(kFirmwarePort), 1, &options.settings.firmwarePort)) {
    *error = QStringLiteral("--firmware-port: expected 1 to 65535, got ") + parser.value(kFirmwarePort);
    return std::nullopt;
  }
  // The key is taken as typed, with no check of its digits here.
  if (parser.isSet(kFirmwareKey)) options.firmwareKey = parser.value(kFirmwareKey).toStdString();
  options.demo = parser.isSet(kDemo);
  options.systemFrame = parser.isSet(kSystemFrame);
  // An option that was not given gives an empty string, which means no screenshot run and no
  // sample registry.
  options.screenshotDir = parser.value(kScreenshots);
  options.comRegistry = parser.value(kComRegistry);
  return options;
}

// Sets up a throwaway parser the same way only to produce its help text.
QString appUsage() {
  QCommandLineParser parser;
  describe(parser);
  // Built before any application object exists, so the program is named here.
  return parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("tavrik"));
}

}  // namespace tavrik
