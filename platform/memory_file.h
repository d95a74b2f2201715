// A ByteSource over bytes already in memory, which can be told to fail: used where a file's
// contents are at hand (fuzzing) and by tests that need a read to fail at a chosen offset.
#pragma once

#include <cstring>

#include "platform/file_reader.h"

namespace tricklet {

class MemoryFile final : public ByteSource {
 public:
  MemoryFile(const void* bytes, std::size_t byteCount)
      : data(static_cast<const unsigned char*>(bytes)), size(byteCount) {}

  // Every read whose range covers offset fails with code, also past the end of the bytes.
  void failAt(std::size_t offset, std::uint32_t code) {
    failOffset = offset;
    failCode = code;
  }

  bool read(unsigned char* buffer, std::uint32_t capacity, std::uint32_t& count,
            std::uint32_t& error) override {
    std::size_t available = next < size ? size - next : 0;
    if (available > capacity) available = capacity;
    if (failCode != 0 && failOffset >= next && failOffset - next < capacity) {
      error = failCode;
      return false;
    }
    if (available > 0) std::memcpy(buffer, data + next, available);
    next += available;
    count = static_cast<std::uint32_t>(available);
    return true;
  }

  bool seek(std::int32_t offset, std::uint32_t& error) override {
    if (offset < 0) {
      error = ERROR_NEGATIVE_SEEK_CODE;
      return false;
    }
    next = static_cast<std::size_t>(offset);
    return true;
  }

 private:
  const unsigned char* data;
  std::size_t size;
  std::size_t next = 0;
  std::size_t failOffset = 0;
  std::uint32_t failCode = 0;
};

}  // namespace tricklet
