#pragma once
// The rules that address a whole rig at once: addresses in a row,
// universes one after another, names by position. Device texts here are
// the device's own 8-bit bytes; a front end converts what the user typed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrik::site {

struct AddressRule {
  std::uint32_t first = 0;              // the first device's address, host order
  std::uint32_t mask = 0;               // host order
  std::optional<std::uint32_t> gateway; // left as the devices hold it when absent
};

struct PlanRules {
  std::optional<AddressRule> address;
  // The first device's first universe as the device list numbers them
  // (Net * 256 + Sub-Net/Universe + 1, so from 1).
  std::optional<std::uint32_t> firstUniverse;
  // "{type}-{n:02}": checked by checkNamePattern first.
  std::optional<std::string> namePattern;
  bool any() const { return address || firstUniverse || namePattern; }
};

// "" for a pattern namePattern() can expand, else what is wrong with it
// ("unknown placeholder {x}", "unclosed {"). Placeholders: {n} the
// device's position from 1, {n:W} padded with blanks and {n:0W} with zeros
// to W digits (W from 1 to 9), {type} the model name, {old} the name the
// device holds; {{ and }} stand for the braces themselves.
std::string checkNamePattern(std::string_view pattern);

// The rules' values as typed, checked with the words both front ends show
// after the field's name. The first universe: "1" to "63999" (the device
// list's numbering), else what is wrong in *problem.
constexpr std::uint32_t kMaxFirstUniverse = 63999;  // the widest numbering a family has
std::optional<std::uint32_t> parseFirstUniverse(std::string_view text, std::string* problem);
// A dotted address, else "not an IPv4 address: <text>" in *problem.
std::optional<std::uint32_t> parseAddress(std::string_view text, std::string* problem);
// "" for a subnet mask (one run of ones), else "<mask> is not a subnet mask".
std::string maskProblem(std::uint32_t mask);
// "" when the rule's first address is a host of its subnet, else
// "<first> is not a host address of its subnet".
std::string firstAddressProblem(const AddressRule& rule);

// The name for the device at `position` (from 1); the pattern is checked.
std::string expandNamePattern(std::string_view pattern, std::size_t position, std::string_view type,
                              std::string_view old);

// The address rule's address for the device at `index` (from 0), or
// nullopt when the subnet holds no more host addresses (no wrap-around).
std::optional<std::uint32_t> nthAddress(const AddressRule& rule, std::size_t index);

// Dotted text of a host-order address, and back (nullopt for anything
// that is not four decimal bytes).
std::string addressText(std::uint32_t address);
std::optional<std::uint32_t> parseAddress(std::string_view text);

// Whether the address is one a host may take in the mask's subnet (not
// the subnet's own address nor its broadcast address).
bool isHostAddress(std::uint32_t address, std::uint32_t mask);
bool sameSubnet(std::uint32_t a, std::uint32_t b, std::uint32_t mask);

}  // namespace tavrik::site
