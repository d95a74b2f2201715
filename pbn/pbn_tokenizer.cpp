#include "pbn/pbn_tokenizer.h"

namespace tricklet {

namespace {

// Unsigned, so that -1 and bytes below '0' are not digits.
bool isDigit(int character) { return static_cast<unsigned char>(character - '0') <= 9; }

bool isSymbolCharacter(int character) {
  return isAsciiAlnum(character) || character == '_' || character == '-';
}

// The tokenizer reads through readChar; its loops over the body of a string, a symbol or a
// comment first take whole runs straight from the reader's buffer, which gives the same
// characters and positions much faster.

// Skips up to and including the end of a line comment, or to the end of the input.
void skipLineComment(PbnReader& reader) {
  for (int character = 0; character != '\n' && character != -1;) {
    const int run = bufferedRun(reader);
    const unsigned char* bytes = reader.buffer + reader.bufferNext;
    int taken = 0;
    while (taken < run && bytes[taken] != '\n' && bytes[taken] != '\r') ++taken;
    consumeBuffered(reader, taken);
    character = readChar(reader);
  }
}

// Skips up to and including the '}' that closes a brace comment, or to the end of the input.
// Line ends inside count for nothing, so raw carriage returns and line feeds are skipped alike.
void skipBraceComment(PbnReader& reader) {
  for (int character = 0; character != '}' && character != -1;) {
    const int run = bufferedRun(reader);
    const unsigned char* bytes = reader.buffer + reader.bufferNext;
    int taken = 0;
    while (taken < run && bytes[taken] != '}') ++taken;
    consumeBuffered(reader, taken);
    character = readChar(reader);
  }
}

void readString(PbnReader& reader, char text[PBN_TEXT_SIZE]) {
  int length = 0;
  for (;;) {
    // Plain characters straight from the buffer.
    const int run = bufferedRun(reader);
    const unsigned char* bytes = reader.buffer + reader.bufferNext;
    int taken = 0;
    for (; taken < run; ++taken) {
      const unsigned char byte = bytes[taken];
      if (byte == '"' || byte == '\\' || byte == '\n' || byte == '\r' || byte == 0) break;
      if (length < PBN_TEXT_SIZE - 1) text[length++] = static_cast<char>(byte);
    }
    consumeBuffered(reader, taken);

    std::int32_t before = reader.position;
    int character = readChar(reader);
    if (character == '"' || character == '\n') break;
    if (character == '\\') {
      before = reader.position;
      character = readChar(reader);
      if (character == '\n') break;
    }
    if (character == -1) {
      text[length] = '\0';
      reader.tokenEnd = before;
      return;
    }
    if (character != 0 && length < PBN_TEXT_SIZE - 1) text[length++] = static_cast<char>(character);
  }
  // The closing quote, or the line end of an unterminated string, belongs to the string.
  text[length] = '\0';
  reader.tokenEnd = reader.position;
}

void readSymbol(PbnReader& reader, int first, char text[PBN_TEXT_SIZE]) {
  int length = 0;
  int character = first;
  for (;;) {
    if (length < PBN_TEXT_SIZE - 1) text[length++] = static_cast<char>(character);
    const int run = bufferedRun(reader);
    const unsigned char* bytes = reader.buffer + reader.bufferNext;
    int taken = 0;
    for (; taken < run && isSymbolCharacter(bytes[taken]); ++taken)
      if (length < PBN_TEXT_SIZE - 1) text[length++] = static_cast<char>(bytes[taken]);
    consumeBuffered(reader, taken);
    // A plain byte after the run may stay where it is, which is the same as reading it and
    // giving it back; a carriage return must go through readChar to keep its position.
    if (taken < run && bytes[taken] != '\r') {
      reader.tokenEnd = reader.position;
      break;
    }
    const std::int32_t before = reader.position;
    character = readChar(reader);
    if (!isSymbolCharacter(character)) {
      unreadChar(reader, character);
      reader.tokenEnd = before;
      break;
    }
  }
  text[length] = '\0';
}

void skipDigits(PbnReader& reader) {
  int character;
  std::int32_t before;
  do {
    before = reader.position;
    character = readChar(reader);
  } while (isDigit(character));
  unreadChar(reader, character);
  reader.tokenEnd = before;
}

// The token is the character just read.
PbnTokenKind endedHere(PbnReader& reader, PbnTokenKind kind) {
  reader.tokenEnd = reader.position;
  return kind;
}

}  // namespace

bool isAsciiAlnum(int character) {
  const int low = character & 0xFF;
  return (low >= '0' && low <= '9') || (low >= 'A' && low <= 'Z') || (low >= 'a' && low <= 'z');
}

PbnTokenKind nextToken(PbnReader& reader, char text[PBN_TEXT_SIZE]) {
  bool lineEnded = false;  // a line end has been read in this call
  for (;;) {
    const int character = readChar(reader);
    switch (character) {
      case -1:
        return endedHere(reader, PbnTokenKind::EndOfInput);
      case '\n':
        if (lineEnded) return endedHere(reader, PbnTokenKind::BlankLine);
        lineEnded = true;
        break;
      case '\t':
      case '\v':
      case '\f':
      case '\r':
      case ' ':
        break;
      case '%':
      case ';':
        // A line comment; its line end counts as the line end of its line.
        skipLineComment(reader);
        lineEnded = true;
        break;
      case '{':
        // A brace comment; line ends inside it count for nothing.
        lineEnded = false;
        skipBraceComment(reader);
        break;
      case '"':
        readString(reader, text);
        return PbnTokenKind::String;
      case '$':
        // A numeric annotation glyph.
        skipDigits(reader);
        return PbnTokenKind::Other;
      case '*':
        return endedHere(reader, PbnTokenKind::Asterisk);
      case '+':
        return endedHere(reader, PbnTokenKind::Plus);
      case '[':
        return endedHere(reader, PbnTokenKind::OpenBracket);
      case ']':
        return endedHere(reader, PbnTokenKind::CloseBracket);
      case '=': {
        // A note reference, =1= or =1.
        skipDigits(reader);
        // The character after the digits was given back: the digits end before it.
        const std::int32_t before = reader.tokenEnd;
        const int closing = readChar(reader);
        if (closing == '=') return endedHere(reader, PbnTokenKind::Other);
        unreadChar(reader, closing);
        reader.tokenEnd = before;
        return PbnTokenKind::Other;
      }
      case '^': {
        // An irregularity mark with its one-character argument.
        const std::int32_t before = reader.position;
        const int argument = readChar(reader);
        if (argument == '\n' || argument == '{' || argument == '[' || argument == ';')
          unreadChar(reader, argument);
        else if (argument >= 0)
          return endedHere(reader, PbnTokenKind::Other);
        reader.tokenEnd = before;
        return PbnTokenKind::Other;
      }
      default:
        if (isSymbolCharacter(character)) {
          readSymbol(reader, character, text);
          return PbnTokenKind::Symbol;
        }
        return endedHere(reader, PbnTokenKind::Other);
    }
  }
}

}  // namespace tricklet
