/*
 * Splits a command line into named options and positional arguments, checked against the command's
 * own list of options. parseOptions stores what it finds in ParsedOptions in the order given,
 * repeats included, and the lookup methods search that list by name. It stops at the first fault,
 * leaving what was read before it in options.
 */
#include "cli/options.h"

#include <algorithm>

namespace tricklet::cli {

bool ParsedOptions::has(const std::string& name) const {
  return std::any_of(given.begin(), given.end(),
                     [&](const auto& entry) { return entry.first == name; });
}

std::vector<std::string> ParsedOptions::all(const std::string& name) const {
  std::vector<std::string> values;
  for (const auto& [option, text] : given)
    if (option == name) values.push_back(text);
  return values;
}

std::string ParsedOptions::value(const std::string& name, const std::string& fallback) const {
  // Searching from the back makes the last of several values win.
  for (auto entry = given.rbegin(); entry != given.rend(); ++entry)
    if (entry->first == name) return entry->second;
  return fallback;
}

bool parseOptions(const Arguments& arguments, const std::vector<OptionSpec>& specs,
                  ParsedOptions& options, std::string& error) {
  options = {};
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    // A lone "-" and an empty argument are positional; anything longer that starts with a dash
    // must be a known option, so "-5" is refused unless declared.
    if (argument.size() < 2 || argument[0] != '-') {
      options.positional.push_back(argument);
      continue;
    }
    const std::size_t equals = argument.find('=');
    // Without an equals sign the position is npos, and substr then takes the whole argument.
    const std::string name = argument.substr(0, equals);
    const auto known = std::find_if(specs.begin(), specs.end(), [&](const OptionSpec& candidate) {
      return name == candidate.name;
    });
    if (known == specs.end()) {
      error = "unknown option '" + name + "'";
      return false;
    }
    if (!known->valueName) {
      if (equals != std::string::npos) {
        error = "option '" + name + "' takes no value";
        return false;
      }
      options.given.emplace_back(name, std::string());
    } else if (equals != std::string::npos) {
      // Only the first equals sign divides: "--deal=a=b" gives "a=b", and "--deal=" gives an empty
      // value.
      options.given.emplace_back(name, argument.substr(equals + 1));
    } else if (at + 1 < arguments.size()) {
      // The next argument is taken as it stands, even if it starts with a dash, and is skipped by
      // the loop.
      options.given.emplace_back(name, arguments[++at]);
    } else {
      error = "option '" + name + "' needs a value";
      return false;
    }
  }
  return true;
}

bool parseBoundedInt(const std::string& text, int lowest, int highest, int& number) {
  // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
  // overflow. Leading zeros count towards the nine, and number is left alone on failure.
  if (text.empty() || text.size() > 9) return false;
  int parsed = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    parsed = parsed * 10 + (c - '0');
  }
  if (parsed < lowest || parsed > highest) return false;
  number = parsed;
  return true;
}

}  // namespace tricklet::cli
