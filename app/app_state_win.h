// The Windows program's one global state record: the shared window handles, the table
// geometry, every drawing object, the six command buttons, the open deal file and the Game.
// Zero-initialised before start-up; drawing objects are made once and live until the
// process ends. Only the main thread touches it, except the Game's engine, which the
// worker drives through the analysis protocol.
#pragma once

// clang-format off
#include <windows.h>
#include <uxtheme.h>  // needs windows.h first
// clang-format on

#include <string>

#include "app/table_colours.h"
#include "app/table_layout.h"
#include "pbn/deal_file.h"
#include "play/game.h"

namespace tricklet {

struct ToolbarButton {
  RECT rect;
  HBITMAP image;  // transparent pixels turned black; null when it could not be loaded
  HBITMAP mask;   // 1 where the image is transparent
  const wchar_t* caption;
  int pressed;
  int commandId;
  int enabled;  // 0 while its command cannot act; drawn disabled
};

struct DrawingResources {
  HDC cardFacesDc;  // bitmap 16 stays selected for the whole run
  HDC scratchDc;    // one small bitmap at a time, for one copy
  HBITMAP suitSymbols[4];
  HBITMAP suitOutlines[2];  // rings of hearts and diamonds
  HFONT tableFont;
  HFONT buttonFont;
  HFONT labelFont;  // players' names
  HFONT badgeFont;  // the seat letters and the dealer's mark
  HBRUSH feltBrush;
  HBRUSH bestBrush;
  HBRUSH worseBrush;
  HBRUSH pendingBrush;
  HBRUSH neutralBrush;
  HBRUSH panelBrush;
  HBRUSH selectionBrush;
  HBRUSH markerBrush;
  HBRUSH badgeBrush;
  HBRUSH dealerBrush;
  HPEN selectionPen;
  HPEN highlightPen;
  HPEN shadowPen;
  HTHEME buttonTheme;  // null when visual styles are off
  wchar_t notrumpLabel[4];
};

inline COLORREF colorRef(Colour colour) { return RGB(colour.red, colour.green, colour.blue); }

inline RECT toWindowsRect(const Rect& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}
inline Rect fromWindowsRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

void postAnalysisOutcome(AnalysisOutcome outcome);

// A file's 8-bit text (Windows-1252) as the window shows it.
std::wstring wideFromWindows1252(const std::string& text);

struct AppState {
  HINSTANCE appInstance;
  HWND mainWindow;
  HWND loadDealDialog;
  TableGeometry geometry;
  DrawingResources draw;
  ToolbarButton toolbarButtons[BUTTON_COUNT];
  int trackedButton;  // the button holding the mouse capture, -1 none
  wchar_t captionPool[256];
  DealFile dealFile;  // the file the Load Deal dialog lists
  Game game{&postAnalysisOutcome};
};

extern AppState app;

}  // namespace tricklet
