#pragma once
// The checks a configuration must pass before the getters read it: every list a getter indexes
// is long enough, and every small list inside a string parses. A field that fails is replaced by
// the built-in configuration's value of the same field; the rest of the document is kept.
#include <string>
#include <vector>

#include "game/core/config/ConfigClass.h"

namespace ConfigCheck {

// Names of the fields that fail, in check order ("Strategies.Review.TypeArr").
std::vector<std::string> Problems(const Server::Data::ConfigClass& config);
// Replaces every failing field with the one of `builtIn`, logs each and returns their names.
std::vector<std::string> RepairFrom(Server::Data::ConfigClass& config,
                                    const Server::Data::ConfigClass& builtIn);

}  // namespace ConfigCheck
