#include "cli/pbn_messages.h"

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
    case IDS_NOT_A_LIN_FILE:
      return "File is not a valid LIN file.";
    default:
      return "Unexpected error.";
  }
}

}  // namespace tricklet::cli
