// The PBN tokenizer: turns the reader's characters into the few token kinds the program
// needs, skipping blanks and comments and noticing empty lines, which separate games.
#pragma once

#include "pbn/pbn_reader.h"

namespace tricklet {

// Every token text buffer: at most 255 characters and a terminating zero.
constexpr int PBN_TEXT_SIZE = 256;

enum class PbnTokenKind {
  Other = 0,         // '$' and '=' annotations, '^', and any character not listed below
  EndOfInput = 1,    // the end of the file, or a read failure (the reader's error says which)
  BlankLine = 2,     // a line end after another, with only blanks and line comments between
  String = 3,        // "..." with backslash escapes; the text without the quotes
  Symbol = 4,        // a run of ASCII letters, digits, '_' and '-'
  OpenBracket = 5,   // '['
  CloseBracket = 6,  // ']'
  Plus = 7,          // '+'
  Asterisk = 8,      // '*'
};

// Reads the next token; for String and Symbol its text goes to text, zero-terminated, cut to
// 255 characters; for the other kinds text is left as it was. The reader's tokenEnd is then the
// offset just after the token.
PbnTokenKind nextToken(PbnReader& reader, char text[PBN_TEXT_SIZE]);

// True when the low byte of character is an ASCII digit or letter.
bool isAsciiAlnum(int character);

}  // namespace tricklet
