#include "cli/pbn_messages.h"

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

}  // namespace tricklet::cli
