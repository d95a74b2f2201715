// Tokens of arbitrary bytes: every call ends, texts stay within their buffer and
// zero-terminated, and the input ends with EndOfInput and no error. Read in chunks of a size
// that the first byte chooses, so that the buffer's ends fall everywhere, the bytes give the
// same tokens, texts and positions as when handed over one at a time, which keeps the reader
// off its fast paths.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "pbn/pbn_tokenizer.h"
#include "platform/file_reader.h"

namespace {

using namespace tricklet;

class ChunkedReads final : public ByteSource {
 public:
  ChunkedReads(const std::uint8_t* bytes, std::size_t byteCount, std::uint32_t chunkSize)
      : data(bytes), size(byteCount), chunk(chunkSize) {}
  bool read(unsigned char* buffer, std::uint32_t capacity, std::uint32_t& count,
            std::uint32_t&) override {
    count = 0;
    while (count < chunk && count < capacity && next < size) buffer[count++] = data[next++];
    return true;
  }
  bool seek(std::int32_t offset, std::uint32_t&) override {
    next = static_cast<std::size_t>(offset);
    return true;
  }

 private:
  const std::uint8_t* data;
  std::size_t size;
  std::uint32_t chunk;
  std::size_t next = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static PbnReader blocks;  // the buffers are too big to set up anew for every input
  static PbnReader bytes;
  if (size == 0) return 0;
  ChunkedReads chunks(data + 1, size - 1, 1 + data[0] % 64);
  ChunkedReads trickle(data + 1, size - 1, 1);
  size -= 1;
  startPbnReader(blocks, chunks);
  startPbnReader(bytes, trickle);
  char text[PBN_TEXT_SIZE + 1];
  char expected[PBN_TEXT_SIZE];
  text[PBN_TEXT_SIZE] = 'G';  // a guard byte the tokenizer must never touch
  for (std::size_t tokens = 0;; ++tokens) {
    const PbnTokenKind kind = nextToken(blocks, text);
    if (text[PBN_TEXT_SIZE] != 'G') std::abort();
    if (nextToken(bytes, expected) != kind || blocks.position != bytes.position) std::abort();
    if (kind == PbnTokenKind::String || kind == PbnTokenKind::Symbol) {
      if (std::memchr(text, '\0', PBN_TEXT_SIZE) == nullptr || std::strcmp(text, expected) != 0)
        std::abort();
    }
    if (kind == PbnTokenKind::EndOfInput) break;
    if (tokens > size) std::abort();  // every token consumes at least one byte
  }
  if (blocks.error != 0 || static_cast<std::size_t>(blocks.position) != size) std::abort();
  return 0;
}
