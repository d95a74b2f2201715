// Tokens of arbitrary bytes: every call ends, texts stay within their buffer and
// zero-terminated, positions only grow, and the input ends with EndOfInput and no error.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "pbn/pbn_tokenizer.h"
#include "platform/memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tricklet;
  static PbnReader reader;  // the buffer is too big to set up anew for every input
  MemoryFile file(data, size);
  startPbnReader(reader, file);
  char text[PBN_TEXT_SIZE + 1];
  text[PBN_TEXT_SIZE] = 'G';  // a guard byte the tokenizer must never touch
  std::int32_t lastPosition = 0;
  for (std::size_t tokens = 0;; ++tokens) {
    const PbnTokenKind kind = nextToken(reader, text);
    if (text[PBN_TEXT_SIZE] != 'G') std::abort();
    if ((kind == PbnTokenKind::String || kind == PbnTokenKind::Symbol) &&
        std::memchr(text, '\0', PBN_TEXT_SIZE) == nullptr)
      std::abort();
    if (reader.position < lastPosition || static_cast<std::size_t>(reader.position) > size)
      std::abort();
    lastPosition = reader.position;
    if (kind == PbnTokenKind::EndOfInput) break;
    if (tokens > size) std::abort();  // every token consumes at least one byte
  }
  if (reader.error != 0 || static_cast<std::size_t>(reader.position) != size) std::abort();
  return 0;
}
