#pragma once
// tavrik-cli names: every setting name of a family with its kind and what
// it takes, from the family's own descriptions; no device is asked.
#include <ostream>
#include <string>

namespace tavrik::cli {

// modelType: a model name (any case) or a type code ("0x90000008"); ""
// for every family in the catalogue. Returns the exit status: 2 for a
// model the catalogue does not know.
int runNamesCommand(const std::string& modelType, bool json, std::ostream& out, std::ostream& err);

}  // namespace tavrik::cli
