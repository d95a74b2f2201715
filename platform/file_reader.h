// The seam through which the PBN reader gets a file's bytes: sequential reads from a seek
// offset, with failures as Windows system error codes so that every platform reports them
// alike. ByteSource is the reader's view; SystemFile is an open file of the operating system.
#pragma once

#include <cstdint>
#include <string>

namespace tricklet {

// Paths as the platform's file API takes them: UTF-16 on Windows, UTF-8 bytes elsewhere.
#ifdef _WIN32
using PathChar = wchar_t;
#else
using PathChar = char;
#endif
using PathText = std::basic_string<PathChar>;

// A command-line argument (UTF-8, as utf8Arguments gives it) as a path.
PathText pathFromArgument(const char* argument);

constexpr std::uint32_t ERROR_FILE_NOT_FOUND_CODE = 2;
constexpr std::uint32_t ERROR_PATH_NOT_FOUND_CODE = 3;
constexpr std::uint32_t ERROR_ACCESS_DENIED_CODE = 5;
constexpr std::uint32_t ERROR_INVALID_HANDLE_CODE = 6;
constexpr std::uint32_t ERROR_NOT_ENOUGH_MEMORY_CODE = 8;
constexpr std::uint32_t ERROR_OUTOFMEMORY_CODE = 14;
constexpr std::uint32_t ERROR_READ_FAULT_CODE = 30;
constexpr std::uint32_t ERROR_NEGATIVE_SEEK_CODE = 131;
constexpr std::uint32_t ERROR_FILE_TOO_LARGE_CODE = 223;

class ByteSource {
 public:
  // Reads up to capacity bytes into buffer; count 0 means the end of the file. On failure
  // returns false with error set.
  virtual bool read(unsigned char* buffer, std::uint32_t capacity, std::uint32_t& count,
                    std::uint32_t& error) = 0;
  // Makes offset (from the file's start) the next byte to read.
  virtual bool seek(std::int32_t offset, std::uint32_t& error) = 0;

 protected:
  ~ByteSource() = default;
};

class SystemFile final : public ByteSource {
 public:
  SystemFile() = default;
  SystemFile(const SystemFile&) = delete;
  SystemFile& operator=(const SystemFile&) = delete;
  ~SystemFile() { close(); }

  // Opens an existing file for reading, shared with other readers; a folder is refused.
  bool open(const PathChar* path, std::uint32_t& error);
  void close();
  bool isOpen() const { return handle != NO_HANDLE; }
  // The size of the open file in bytes.
  bool size(std::uint64_t& bytes, std::uint32_t& error);

  bool read(unsigned char* buffer, std::uint32_t capacity, std::uint32_t& count,
            std::uint32_t& error) override;
  bool seek(std::int32_t offset, std::uint32_t& error) override;

 private:
  static constexpr std::intptr_t NO_HANDLE = -1;
  std::intptr_t handle = NO_HANDLE;  // a HANDLE on Windows, a descriptor elsewhere
};

}  // namespace tricklet
