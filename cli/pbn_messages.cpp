#include "cli/pbn_messages.h"

#include "pbn/game_list.h"
#include "platform/file_reader.h"
#include "resources/resource_ids.h"

namespace tricklet::cli {

const char* pbnMessageText(int messageId) {
  switch (messageId) {
    case IDS_UNKNOWN_ERROR:
      return "Unknown Error; possibly out of memory.";
    case IDS_FILE_NOT_OPENED:
      return "File could not be opened.";
    case IDS_FILE_NOT_READ:
      return "File could not be read.";
    case IDS_NOT_A_PBN_FILE:
      return "File is not a valid PBN file.";
    case IDS_DEAL_INVALID:
      return "Deal is invalid.";
    default:
      return "Unexpected error.";
  }
}

std::string fileFailureText(int failure, const std::string& where) {
  switch (failure) {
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
