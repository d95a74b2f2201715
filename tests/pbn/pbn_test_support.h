// Readers over bytes written in a test, and paths of the committed fixtures.
#pragma once

#include <string>

#include "pbn/pbn_reader.h"
#include "platform/file_reader.h"
#include "platform/memory_file.h"

namespace tricklet {

// A reader started on bytes held in memory.
struct MemoryPbn {
  explicit MemoryPbn(std::string text) : bytes(std::move(text)), file(bytes.data(), bytes.size()) {
    startPbnReader(reader, file);
  }
  MemoryPbn(const MemoryPbn&) = delete;

  std::string bytes;
  MemoryFile file;
  PbnReader reader;
};

// A fixture under tests/data/pbn, as the platform's file API takes it (through drive Z:
// under Wine).
inline PathText fixturePath(const std::string& name) {
  const std::string path = std::string(TRICKLET_TEST_DATA) + "/pbn/" + name;
#ifdef _WIN32
  return PathText(L"Z:") + PathText(path.begin(), path.end());
#else
  return path;
#endif
}

}  // namespace tricklet
