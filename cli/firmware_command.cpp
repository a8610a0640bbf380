#include "cli/firmware_command.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "cli/cli.h"
#include "cli/settings_file.h"
#include "core/socket_layer.h"
#include "firmware/data_block.h"
#include "firmware/packet_key.h"
#include "firmware/packet_pace.h"
#include "firmware/upgrade_sender.h"
#include "firmware/upgrade_sockets.h"

namespace tavrik::cli {

namespace {

constexpr auto kProgressEvery = std::chrono::milliseconds(200);
constexpr const char* kSocketFailure = "Can not create Search Socket!";

// A progress line is redrawn in place only where a person watches it.
bool isTerminal([[maybe_unused]] const std::ostream& out) {
#ifdef _WIN32
  return false;
#else
  return &out == &std::cout && ::isatty(STDOUT_FILENO) != 0;
#endif
}

void printProgress(std::ostream& out, const UpgradeSender& sender, char end) {
  const std::uint64_t packets = sender.packetsSent();
  out << "\rsent " << wholeCycles(packets, sender.blockCount()) << " whole cycle(s), " << packets
      << " block(s) of " << sender.blockCount() << end << std::flush;
}

// Waits for the sender to end by itself, or stops it at the deadline; returns
// as soon as it has ended.
void waitForSender(UpgradeSender& sender, int seconds, bool terminal, std::ostream& out) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!sender.waitFinished(kProgressEvery)) {
    if (seconds > 0 && std::chrono::steady_clock::now() >= deadline) sender.requestStop();
    if (terminal) printProgress(out, sender, ' ');
  }
  sender.join();
}

// A value of the Tavrik settings, read from the file only when asked for; a
// file that cannot be read is said on err.
std::optional<std::string> settingValue(const char* name, std::ostream& err) {
  std::string problem;
  auto value = readIniSetting(tavrikSettingsFile(), name, &problem);
  if (!problem.empty()) err << "tavrik-cli: the settings are not read: " << problem << '\n';
  return value;
}

// --rate, else the setting, else the default; nullopt (said on err) when
// the setting holds no rate.
std::optional<long> packetRate(const CliArgs& args, std::ostream& err) {
  if (args.rate) return *args.rate;
  const auto setting = settingValue(kPacketRateSetting, err);
  if (!setting) return kDefaultPacketsPerSecond;
  const auto rate = parsePacketRate(*setting);
  if (!rate)
    err << "tavrik-cli: the setting " << kPacketRateSetting << " is not a whole number of packets a second from 0 to "
        << kMaxPacketsPerSecond << "; give " << kPacketRateOption << " N\n";
  return rate;
}

}  // namespace

int runFirmwareCommand(const CliArgs& args, const std::vector<std::string>& interfaces, std::ostream& out,
                       std::ostream& err) {
  const PacketKeyResult key = resolvePacketKey(
      {args.firmwareKey, environmentPacketKey(), [&err] { return settingValue(kPacketKeySetting, err); }});
  if (!key.key) {
    err << "tavrik-cli: " << key.problem << '\n';
    return kExitUsage;
  }
  const std::optional<long> rate = packetRate(args, err);
  if (!rate) return kExitUsage;
  FirmwareImage image;
  const ImageStatus status = loadFirmwareImage(args.firmwareFile, &image);
  if (status != ImageStatus::Ok) {
    err << "tavrik-cli: " << imageStatusText(status) << (status == ImageStatus::CannotOpen ? "" : ": ")
        << args.firmwareFile << '\n';
    return kExitUsage;
  }
  const UpgradeSockets sockets = openUpgradeSockets(systemSocketLayer(), interfaces);
  for (int i = 0; i < sockets.failures; ++i) err << kSocketFailure << '\n';
  if (sockets.sockets.empty()) {
    err << "tavrik-cli: no socket to send the firmware from\n";
    return kExitNoAnswer;
  }
  UpgradeSender sender(sockets.borrowed(), Endpoint{args.link.broadcastAddress, args.link.firmwarePort});
  const std::size_t blocks = image.blocks.size();
  const std::uint64_t limit = args.seconds > 0 ? 0 : static_cast<std::uint64_t>(args.cycles > 0 ? args.cycles : 1) * blocks;
  out << "pace: " << paceText(*rate, blocks) << '\n';
  const bool terminal = isTerminal(out);
  // With no progress line to draw and no deadline to keep, the packets go
  // out from this thread: no worker to start, no wake-up to wait for.
  if (limit > 0 && !terminal) {
    sender.sendHere(std::move(image), scheduleKey(*key.key), *rate, limit);
  } else {
    sender.start(std::move(image), scheduleKey(*key.key), *rate, limit);
    waitForSender(sender, args.seconds, terminal, out);
  }
  if (terminal) printProgress(out, sender, '\n');
  out << "Sent " << wholeCycles(sender.packetsSent(), blocks) << " whole cycle(s) through " << blocks
      << " block(s) (" << sender.packetsSent() << " packet(s)) from " << sockets.sockets.size()
      << " interface(s) to " << args.link.broadcastAddress << " port " << args.link.firmwarePort << ".\n";
  return kExitOk;
}

}  // namespace tavrik::cli
