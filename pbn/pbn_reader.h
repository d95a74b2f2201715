// The character reader over the one open PBN file. It delivers bytes with every line end
// (CR LF, CR or LF) as '\n', counts the byte offset of the next character in `position`
// so that a game can be found again by seeking, and holds one character given back by the
// tokenizer. Bytes come from the file in blocks through a fixed buffer of its own.
//
// States: closed (file null); reading (position >= 0); failed (position -1 after a read
// failure, error holds the system's code; every readChar returns -1 until a start or seek).
// Reaching PBN_POSITION_LIMIT makes every readChar fail with error 14 until a reset.
#pragma once

#include <cstdint>

#include "platform/file_reader.h"

namespace tricklet {

constexpr std::int32_t PBN_POSITION_LIMIT = 0x7FFFFFFF;
constexpr int PBN_BUFFER_SIZE = 16384;

struct PbnReader {
  ByteSource* file = nullptr;  // null when no file is open
  std::int32_t position = 0;   // offset of the next character; -1 in the failed state
  std::uint32_t error = 0;     // system error code of the last failed open or read, or 14
  int pushback = -1;           // the character given back by unreadChar
  int lookahead = -1;          // the raw byte that followed a lone carriage return
  SystemFile systemFile;       // what openPbnFile opened, when file points to it
  int bufferNext = 0;          // buffer[bufferNext, bufferEnd) is not yet consumed
  int bufferEnd = 0;
  unsigned char buffer[PBN_BUFFER_SIZE];
};

// Closes any open file and opens path; on failure no file is open and error holds the code.
bool openPbnFile(PbnReader& reader, const PathChar* path);

// Starts reading source from its first byte (a file opened elsewhere, or bytes in memory).
void startPbnReader(PbnReader& reader, ByteSource& source);

// Makes offset the next character, error 0, both slots empty; a seek the file refuses
// enters the failed state with its code.
void seekPbnReader(PbnReader& reader, std::int32_t offset);

// Closes the file; position and error keep their values.
void closePbnFile(PbnReader& reader);

// Refills the buffer from the file and takes its first byte: -1 at the end of the file, or on
// failure with the failed state entered.
int refillAndTakeRawByte(PbnReader& reader);

// The next raw byte of the file.
inline int takeRawByte(PbnReader& reader) {
  if (reader.bufferNext < reader.bufferEnd) return reader.buffer[reader.bufferNext++];
  return refillAndTakeRawByte(reader);
}

// The next character 0..255, every line end as '\n'; -1 at the end of the file or on failure.
inline int readChar(PbnReader& reader) {
  if (reader.position < 0) return -1;
  if (reader.position == PBN_POSITION_LIMIT) {
    reader.error = ERROR_OUTOFMEMORY_CODE;
    return -1;
  }
  if (reader.pushback >= 0) {
    const int character = reader.pushback;
    reader.pushback = -1;
    ++reader.position;
    return character;
  }
  int byte = reader.lookahead;
  reader.lookahead = -1;
  if (byte < 0 && (byte = takeRawByte(reader)) < 0) return -1;
  ++reader.position;
  if (byte != '\r') return byte;
  if (reader.position == PBN_POSITION_LIMIT) {
    reader.error = ERROR_OUTOFMEMORY_CODE;
    return -1;
  }
  // A carriage return that is the file's last byte is dropped.
  const int following = takeRawByte(reader);
  if (following < 0) return -1;
  if (following == '\n') {
    ++reader.position;
  } else {
    // Uncounted until it is taken, so that a second lone carriage return is a second line end.
    reader.lookahead = following;
  }
  return '\n';
}

// Gives back the character just read; the next readChar returns it. Giving back -1 (the end
// of the file) keeps the position, which stays the offset of the first unconsumed byte.
inline void unreadChar(PbnReader& reader, int character) {
  if (reader.position < 0 || character < 0) return;
  --reader.position;
  reader.pushback = character;
}

}  // namespace tricklet
