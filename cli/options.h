// Command-line options of the tool's commands: "--name VALUE", "--name=VALUE" and flags, in
// any order, mixed with positional arguments; "-" alone is positional (standard input).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tricklet::cli {

using Arguments = std::vector<std::string>;

// One option of a command, declared once: the parser reads it and the usage shows it.
struct OptionSpec {
  const char* name;       // with its dashes: "--deal"
  const char* valueName;  // what the value is, "DEAL"; null for a flag
  const char* help;
  bool repeatable = false;  // the command reads every value given: "[--deal DEAL]..."
};

struct ParsedOptions {
  std::vector<std::pair<std::string, std::string>> given;  // in command-line order
  std::vector<std::string> positional;

  bool has(const std::string& name) const;
  // Every value of a repeatable option, in order.
  std::vector<std::string> all(const std::string& name) const;
  // The last value given, or fallback.
  std::string value(const std::string& name, const std::string& fallback = {}) const;
};

// False for an unknown option or a missing value, with the reason in error.
bool parseOptions(const Arguments& arguments, const std::vector<OptionSpec>& specs,
                  ParsedOptions& options, std::string& error);

// A whole decimal number within [lowest, highest].
bool parseBoundedInt(const std::string& text, int lowest, int highest, int& number);

}  // namespace tricklet::cli
