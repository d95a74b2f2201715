// Resource identifiers shared by tricklet.rc and the code. Plain #defines so that the
// resource compiler can read this header too. Each kind keeps to its own range.
#pragma once

// Icon, dialogs, accelerators
#define IDI_TRICKLET 9
#define IDD_NEW_DEAL 11
#define IDD_LOAD_DEAL 12
#define IDD_ABOUT 13
#define IDA_MAIN 14

// Bitmaps
#define IDB_CARD_FACES 16
#define IDB_SUIT_SPADES 18
#define IDB_SUIT_HEARTS 19
#define IDB_SUIT_DIAMONDS 20
#define IDB_SUIT_CLUBS 21
#define IDB_RING_HEARTS 23
#define IDB_RING_DIAMONDS 24
#define IDB_BUTTON_NEW 28
#define IDB_BUTTON_LOAD 29
#define IDB_BUTTON_BACK 30
#define IDB_BUTTON_FORWARD 31
#define IDB_BUTTON_TO_START 32
#define IDB_BUTTON_REPLAY 33

// Strings: captions and messages
#define IDS_NEW_DEAL_ERROR 59
#define IDS_INVALID_CHARACTER 62
#define IDS_CARD_USED_TWICE 63
#define IDS_TOO_MANY_CARDS 64
#define IDS_MORE_THAN_ONE_EMPTY 65
#define IDS_TOO_MANY_SUITS 66
#define IDS_DIFFERENT_CARD_COUNTS 68
#define IDS_BLANK_IN_PARTIAL_DEAL 69
#define IDS_ERROR 73
#define IDS_OUT_OF_MEMORY_SEARCH 74
#define IDS_STARTUP_FAILED 75
#define IDS_OPEN_FILE_ERROR 76
#define IDS_LOAD_DEAL_ERROR 77
#define IDS_UNKNOWN_ERROR 78
#define IDS_UNEXPECTED_ERROR 79
#define IDS_FILE_NOT_OPENED 80
#define IDS_FILE_NOT_READ 81
#define IDS_NOT_A_PBN_FILE 82
#define IDS_DEAL_INVALID 83
#define IDS_RESOURCE_ERROR 84
#define IDS_NOT_A_LIN_FILE 85

// Strings: table and buttons
#define IDS_NOTRUMP_SHORT 88
#define IDS_BUTTON_NEW 90
#define IDS_BUTTON_LOAD 91
#define IDS_BUTTON_BACK 92
#define IDS_BUTTON_FORWARD 93
#define IDS_BUTTON_TO_START 94
#define IDS_BUTTON_REPLAY 95
#define IDS_CONTRACT_BY 96
#define IDS_SIDE_TOTALS 97
#define IDS_SIDE_TOTALS_PENDING 98
#define IDS_PAR 99
#define IDS_DEAL_FILE_FILTER 100
#define IDS_NO_FILE 101
#define IDS_PROGRAM_NAME 102
#define IDS_TITLE_BOARD 103
#define IDS_DEALER_MARK 109
#define IDS_CHOOSE_CONTRACT 104
#define IDS_TRUMPS 105
#define IDS_TRICKS_WON 106
#define IDS_OPTIMAL_RESULT 107
#define IDS_ABOUT_MENU 108

// Strings: strain and seat names (dialog lists), game list headers
#define IDS_STRAIN_SPADES 110
#define IDS_STRAIN_HEARTS 111
#define IDS_STRAIN_DIAMONDS 112
#define IDS_STRAIN_CLUBS 113
#define IDS_STRAIN_NOTRUMP 114
#define IDS_SEAT_WEST 115
#define IDS_SEAT_NORTH 116
#define IDS_SEAT_EAST 117
#define IDS_SEAT_SOUTH 118
#define IDS_COLUMN_INFO 120
#define IDS_COLUMN_WEST 121
#define IDS_COLUMN_NORTH 122
#define IDS_COLUMN_EAST 123
#define IDS_COLUMN_SOUTH 124
#define IDS_COLUMN_BOARD 125
#define IDS_CELL_TRICKS 126
#define IDS_CELL_ONE_TRICK 127

// Commands. ID_ABOUT is a system-menu item: the system uses the low four bits of
// WM_SYSCOMMAND's wParam, so such ids keep them clear (112 is 0x70).
#define ID_ABOUT 112
#define ID_NEW 2026
#define ID_EXIT 2027
#define ID_LOAD 2028
#define ID_BACK 2029
#define ID_FORWARD 2030
#define ID_TO_START 2031
#define ID_REPLAY 2032

// New Deal dialog controls
#define IDC_HAND_WEST 2036
#define IDC_HAND_NORTH 2037
#define IDC_HAND_EAST 2038
#define IDC_HAND_SOUTH 2039
#define IDC_SPECIFY_CONTRACT 2040
#define IDC_TRUMP_SUIT 2041
#define IDC_OPENING_LEADER 2042

// Load Deal dialog controls
#define IDC_FILE_LABEL 2048
#define IDC_GAME_LIST 2049
#define IDC_LOAD_GAME 2050
#define IDC_OPEN_FILE 2051
#define IDC_CLOSE_FILE 2052

#ifndef RC_INVOKED
// The code reaches these runs of ids by offset from the first (button, suit, seat or column
// order), so they must stay consecutive.
static_assert(IDB_BUTTON_REPLAY - IDB_BUTTON_NEW == 5, "button bitmaps in button order");
static_assert(IDS_BUTTON_REPLAY - IDS_BUTTON_NEW == 5, "button captions in button order");
static_assert(IDB_SUIT_CLUBS - IDB_SUIT_SPADES == 3, "suit symbols in suit order");
static_assert(IDC_HAND_SOUTH - IDC_HAND_WEST == 3, "hand fields in seat order");
static_assert((ID_ABOUT & 0xF) == 0, "a system-menu id keeps its low four bits clear");
#endif
