#include "pbn/pbn_reader.h"

namespace tricklet {

namespace {

void emptySlots(PbnReader& reader) {
  reader.pushback = -1;
  reader.lookahead = -1;
  reader.lookaheadAfter = -1;
  reader.bufferNext = 0;
  reader.bufferEnd = 0;
  reader.plainEnd = 0;
}

// Refills the buffer from the file and takes its first byte: -1 at the end of the file, or on
// failure with the failed state entered.
int refillAndTakeRawByte(PbnReader& reader) {
  std::uint32_t count = 0;
  std::uint32_t error = ERROR_INVALID_HANDLE_CODE;
  if (reader.file == nullptr || !reader.file->read(reader.buffer, PBN_BUFFER_SIZE, count, error)) {
    reader.position = -1;
    reader.error = error;
    return -1;
  }
  reader.bufferNext = 0;
  reader.bufferEnd = static_cast<int>(count);
  if (count == 0) return -1;
  return reader.buffer[reader.bufferNext++];
}

int takeRawByte(PbnReader& reader) {
  if (reader.bufferNext < reader.bufferEnd) return reader.buffer[reader.bufferNext++];
  return refillAndTakeRawByte(reader);
}

// The bytes that wait after a carriage return come before the file's next ones.
int takeNextByte(PbnReader& reader) {
  const int waiting = reader.lookahead;
  if (waiting < 0) return takeRawByte(reader);
  reader.lookahead = reader.lookaheadAfter;
  reader.lookaheadAfter = -1;
  return waiting;
}

int readCharByTheRules(PbnReader& reader) {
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
  const int byte = takeNextByte(reader);
  if (byte < 0) return -1;
  ++reader.position;
  if (byte != '\r') return byte;
  if (reader.position == PBN_POSITION_LIMIT) {
    reader.error = ERROR_OUTOFMEMORY_CODE;
    return -1;
  }
  // A carriage return that is the file's last byte is dropped.
  const int following = takeNextByte(reader);
  if (following < 0) return -1;
  if (following == '\n') {
    ++reader.position;
    return '\n';
  }
  // CR CR LF is one line end: a file whose CR LF line ends were converted once more.
  if (following == '\r') {
    const int third = takeNextByte(reader);
    if (third < 0 && reader.position < 0) return -1;
    if (third == '\n' && reader.position <= PBN_POSITION_LIMIT - 2) {
      reader.position += 2;
      return '\n';
    }
    reader.lookaheadAfter = third;
  }
  // Uncounted until they are taken, so that a second lone carriage return is a second line end.
  reader.lookahead = following;
  return '\n';
}

// Opens the fast path over the buffered bytes when nothing is given back or waiting.
void openPlainRun(PbnReader& reader) {
  reader.plainEnd = 0;
  if (reader.position < 0 || reader.pushback >= 0 || reader.lookahead >= 0) return;
  const std::int32_t room = PBN_POSITION_LIMIT - reader.position;
  const int run = reader.bufferEnd - reader.bufferNext;
  reader.plainEnd = reader.bufferNext + (run < room ? run : static_cast<int>(room));
}

}  // namespace

bool openPbnFile(PbnReader& reader, const PathChar* path) {
  closePbnFile(reader);
  std::uint32_t error = 0;
  if (!reader.systemFile.open(path, error)) {
    reader.error = error;
    return false;
  }
  startPbnReader(reader, reader.systemFile);
  return true;
}

void startPbnReader(PbnReader& reader, ByteSource& source) {
  reader.file = &source;
  reader.position = 0;
  reader.error = 0;
  emptySlots(reader);
}

void seekPbnReader(PbnReader& reader, std::int32_t offset) {
  emptySlots(reader);
  reader.position = offset;
  reader.error = 0;
  std::uint32_t error = ERROR_INVALID_HANDLE_CODE;
  if (reader.file == nullptr || !reader.file->seek(offset, error)) {
    reader.position = -1;
    reader.error = error;
  }
}

void closePbnFile(PbnReader& reader) {
  if (reader.file == &reader.systemFile) reader.systemFile.close();
  reader.file = nullptr;
  emptySlots(reader);
}

int readCharSlowly(PbnReader& reader) {
  const int character = readCharByTheRules(reader);
  openPlainRun(reader);
  return character;
}

}  // namespace tricklet
