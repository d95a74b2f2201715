// The texts of the messages about files and games, defined once for the string table of
// tricklet.rc and for tricklet-cli, which says the same as the program's message boxes.
// Plain #defines of string literals so that the resource compiler can read this header too.
#pragma once

#define TEXT_UNKNOWN_ERROR "Unknown Error; possibly out of memory."
#define TEXT_UNEXPECTED_ERROR "Unexpected Error."
#define TEXT_FILE_NOT_OPENED "File could not be opened."
#define TEXT_FILE_NOT_READ "File could not be read."
#define TEXT_NOT_A_PBN_FILE "File is not a valid PBN file."
#define TEXT_DEAL_INVALID "Deal is invalid."
#define TEXT_NOT_A_LIN_FILE "File is not a valid LIN file."
