// JSON output of tricklet-cli: string escaping and one writer, so that every command writes
// the same well-formed JSON Lines. Texts are UTF-8; a byte sequence that is not UTF-8
// becomes U+FFFD, so that the output stays valid JSON whatever a file name holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tricklet::cli {

// text as a JSON string literal, quotes included.
std::string jsonString(std::string_view text);

// Builds JSON text: objects and arrays nested to any depth, written member by member and
// element by element, with the separators in their places. The keyed forms write an object's
// member; the others a value in an array or at the top.
class JsonWriter {
 public:
  JsonWriter& beginObject();
  JsonWriter& beginObject(std::string_view key);
  JsonWriter& endObject();
  JsonWriter& beginArray();
  JsonWriter& beginArray(std::string_view key);
  JsonWriter& endArray();
  JsonWriter& text(std::string_view value);
  JsonWriter& text(std::string_view key, std::string_view value);
  JsonWriter& number(long long value);
  JsonWriter& number(std::string_view key, long long value);
  JsonWriter& null();
  JsonWriter& null(std::string_view key);

  // The text so far; whole once every object and array is ended.
  const std::string& json() const { return output; }

 private:
  void separate();
  void beginValue();
  void beginMember(std::string_view key);
  void open(char bracket);
  void close(char bracket);

  std::string output;
  std::vector<char> openBrackets;  // innermost last
  bool innermostEmpty = true;
};

}  // namespace tricklet::cli
