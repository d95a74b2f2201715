// The character reader over the one open PBN file. It delivers bytes with every line end
// (CR LF, CR CR LF, CR or LF) as '\n', counts the byte offset of the next character in `position`
// so that a game can be found again by seeking, and holds one character given back by the
// tokenizer. Bytes come from the file in blocks through a fixed buffer of its own; plain
// bytes are delivered straight from it, and everything else (a carriage return, a character
// given back, a refill, the position limit) takes the path that follows the rules byte by byte.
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
  int lookaheadAfter = -1;     // the raw byte after lookahead when that is a carriage return
  // Set by the tokenizer: the offset just after the token it returned last. A character it
  // read past the token and gave back, or a carriage return dropped at the end of the file,
  // is not part of the token, though position may have counted it.
  std::int32_t tokenEnd = 0;
  SystemFile systemFile;  // what openPbnFile opened, when file points to it
  int bufferNext = 0;     // buffer[bufferNext, bufferEnd) is not yet consumed
  int bufferEnd = 0;
  // buffer[bufferNext, plainEnd) may be delivered as it stands: nothing is given back or
  // waiting, and the position limit lies beyond it. 0 closes the fast path.
  int plainEnd = 0;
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

// readChar by the rules, for whatever the fast path does not take.
int readCharSlowly(PbnReader& reader);

// The next character 0..255, every line end as '\n'; -1 at the end of the file or on failure.
inline int readChar(PbnReader& reader) {
  if (reader.bufferNext < reader.plainEnd) {
    const unsigned char* const next = reader.buffer + reader.bufferNext;
    if (next[0] != '\r') {
      ++reader.bufferNext;
      ++reader.position;
      return next[0];
    }
    if (reader.bufferNext + 1 < reader.plainEnd && next[1] == '\n') {
      reader.bufferNext += 2;
      reader.position += 2;
      return '\n';
    }
  }
  return readCharSlowly(reader);
}

// The bytes from buffer[bufferNext] on that may be consumed as they stand, without readChar:
// none while a character is given back or waits after a carriage return, and never past the
// position limit. A carriage return in such a run must not be taken as a character.
inline int bufferedRun(const PbnReader& reader) {
  return reader.plainEnd > reader.bufferNext ? reader.plainEnd - reader.bufferNext : 0;
}

inline void consumeBuffered(PbnReader& reader, int count) {
  reader.bufferNext += count;
  reader.position += count;
}

// Gives back the character just read; the next readChar returns it. Giving back -1 (the end
// of the file) keeps the position, which stays the offset of the first unconsumed byte.
inline void unreadChar(PbnReader& reader, int character) {
  if (reader.position < 0 || character < 0) return;
  --reader.position;
  reader.pushback = character;
  reader.plainEnd = 0;
}

}  // namespace tricklet
