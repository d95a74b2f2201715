// JSON output of tricklet-cli: string escaping and a writer for one flat object, so that
// every command writes the same well-formed JSON Lines. Texts are UTF-8; a byte sequence
// that is not UTF-8 becomes U+FFFD, so that the output stays valid JSON whatever a file
// name holds.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace tricklet::cli {

// text as a JSON string literal, quotes included.
std::string jsonString(std::string_view text);

// Writes one object member by member: {"key":value,...}.
class JsonObjectWriter {
 public:
  explicit JsonObjectWriter(std::ostream& out);
  JsonObjectWriter& text(std::string_view key, std::string_view value);
  JsonObjectWriter& number(std::string_view key, long long value);
  // value is already JSON (an object or array built elsewhere).
  JsonObjectWriter& raw(std::string_view key, std::string_view value);
  // Writes the closing brace.
  void close();

 private:
  std::ostream& beginMember(std::string_view key);
  std::ostream& out;
  bool empty = true;
};

}  // namespace tricklet::cli
