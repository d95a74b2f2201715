/*
 * Maps message numbers and file failure codes to the English text that the command line prints.
 */
#include "cli/pbn_messages.h"

#include "pbn/game_list.h"
#include "platform/file_reader.h"
#include "resources/message_texts.h"
#include "resources/resource_ids.h"

namespace tricklet::cli {

const char* pbnMessageText(int messageId) {
  switch (messageId) {
    case IDS_UNKNOWN_ERROR:
      return TEXT_UNKNOWN_ERROR;
    case IDS_FILE_NOT_OPENED:
      return TEXT_FILE_NOT_OPENED;
    case IDS_FILE_NOT_READ:
      return TEXT_FILE_NOT_READ;
    case IDS_NOT_A_PBN_FILE:
      return TEXT_NOT_A_PBN_FILE;
    case IDS_DEAL_INVALID:
      return TEXT_DEAL_INVALID;
    case IDS_NOT_A_LIN_FILE:
      return TEXT_NOT_A_LIN_FILE;
    default:
      return TEXT_UNEXPECTED_ERROR;
  }
}

std::string fileFailureText(int failure, const std::string& where) {
  switch (failure) {
    // These two codes get wording of their own and return at once, so where is not added to them;
    // other failures take the program's text for their message number, with where in brackets if
    // it is not empty.
    case ERROR_ACCESS_DENIED_CODE:
      return "File could not be opened (permission denied)";
    case ERROR_FILE_TOO_LARGE_CODE:
      return "File is too large (over 2 GiB)";
    default:
      break;
  }
  std::string text = pbnMessageText(openFailureMessage(failure));
  if (!where.empty()) text += " (" + where + ")";
  return text;
}

}  // namespace tricklet::cli
