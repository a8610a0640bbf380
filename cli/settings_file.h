#pragma once
// The workbench's per-user settings ("Tavrik"), read without Qt: on Linux
// and other Unix systems the window keeps them in the INI file
// $XDG_CONFIG_HOME/Tavrik/Tavrik.conf (~/.config when unset). The CLI only
// reads them. On Windows they live in the registry, which the CLI does not
// read: there the options and the environment are its only sources.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace tavrik::cli {

// The INI file of the Tavrik settings; empty where there is none (Windows,
// or neither XDG_CONFIG_HOME nor HOME is set).
std::filesystem::path tavrikSettingsFile();

// The most of a settings file that is read: the window's file is a few
// hundred bytes.
constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1} << 20;

// The value of name ("Group/Key") in the INI file at path; nullopt when the
// file, the group or the key is missing. A file that is there but cannot be
// read (a folder, a FIFO, a device, larger than kMaxSettingsFileBytes) is
// not read and gives nullopt with the reason in *problem when given.
std::optional<std::string> readIniSetting(const std::filesystem::path& path, const std::string& name,
                                          std::string* problem = nullptr);

}  // namespace tavrik::cli
