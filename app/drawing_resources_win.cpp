/*
 * Fills the shared app.draw record and the toolbar buttons in two stages. initResources needs only
 * the program instance: it loads the bitmaps, derives the table geometry from the card faces,
 * makes fonts, brushes and pens, and ends with loadButtons. layoutButtons needs a window, because
 * the theme is opened for one, and it measures the captions that loadButtons stored. It can run
 * again after a theme change, and recreateEdgePens after a change of system colours.
 */
#include "app/drawing_resources_win.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>

#include "app/app_state_win.h"
#include "resources/resource_ids.h"

namespace tricklet {

namespace {

// The order must match the consecutive caption and bitmap ids, because loadButtons adds the same
// index to IDS_BUTTON_NEW and IDB_BUTTON_NEW.
constexpr int BUTTON_COMMANDS[BUTTON_COUNT] = {ID_NEW,     ID_LOAD,     ID_BACK,
                                               ID_FORWARD, ID_TO_START, ID_REPLAY};

HBITMAP loadBitmap(int id, int size) {
  return static_cast<HBITMAP>(
      LoadImageW(app.appInstance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, size, size, 0));
}

// The image's pure white pixels become the mask's 1 bits and then black in the image, so
// that drawing is AND with the mask and OR with the image.
void prepareButtonImage(HDC imageDc, ToolbarButton& button, int bitmapId) {
  button.image = loadBitmap(bitmapId, BUTTON_IMAGE_SIZE);
  // The mask then stays null as well.
  if (!button.image) return;
  button.mask = CreateBitmap(BUTTON_IMAGE_SIZE, BUTTON_IMAGE_SIZE, 1, 1, nullptr);
  HGDIOBJ previousImage = SelectObject(imageDc, button.image);
  HGDIOBJ previousScratch = SelectObject(app.draw.scratchDc, button.mask);
  // Copying colour to monochrome turns pixels of the source context's background colour into 1 and
  // the others into 0. loadButtons has set that colour to white.
  BitBlt(app.draw.scratchDc, 0, 0, BUTTON_IMAGE_SIZE, BUTTON_IMAGE_SIZE, imageDc, 0, 0, SRCCOPY);
  // On the way back a 1 bit expands to the background colour, and white XOR white is black. A 0
  // bit expands to the text colour, which leaves the other pixels unchanged as long as it is
  // black.
  BitBlt(imageDc, 0, 0, BUTTON_IMAGE_SIZE, BUTTON_IMAGE_SIZE, app.draw.scratchDc, 0, 0, SRCINVERT);
  // A bitmap can be selected into only one context at a time, so both are taken out again before
  // anything else draws with them.
  SelectObject(app.draw.scratchDc, previousScratch);
  SelectObject(imageDc, previousImage);
}

HFONT createMenuFont() {
  // The structure size of the oldest systems, so that the call works everywhere.
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = 500;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
  return CreateFontIndirectW(&metrics.lfMenuFont);
}

// Without a theme the size depends on the font selected in dc, so the caller must select the
// button font first.
SIZE measureCaption(HDC dc, const wchar_t* caption) {
  SIZE size{0, 0};
  const int length = lstrlenW(caption);
  if (app.draw.buttonTheme) {
    RECT extent{};
    GetThemeTextExtent(app.draw.buttonTheme, dc, TP_BUTTON, TS_HOT, caption, length, DT_SINGLELINE,
                       nullptr, &extent);
    size.cx = extent.right - extent.left;
    size.cy = extent.bottom - extent.top;
  } else {
    GetTextExtentPoint32W(dc, caption, length, &size);
  }
  return size;
}

}  // namespace

// The order matters: loadBitmap reads app.appInstance, and loadButtons builds its masks in
// scratchDc, so both must be set before they are used.
bool initResources(HINSTANCE instance) {
  DrawingResources& draw = app.draw;
  app.appInstance = instance;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  draw.feltBrush = CreateSolidBrush(colorRef(FELT_COLOUR));

  HBITMAP faces = static_cast<HBITMAP>(
      LoadImageW(instance, MAKEINTRESOURCEW(IDB_CARD_FACES), IMAGE_BITMAP, 0, 0, 0));
  if (!faces) return false;
  BITMAP facesInfo{};
  GetObjectW(faces, sizeof facesInfo, &facesInfo);
  // The 52 faces stand in one column, so a bitmap 71 wide and 4992 high gives cards of 71 by 96
  // pixels.
  app.geometry = computeTableGeometry(facesInfo.bmWidth, facesInfo.bmHeight / 52);

  draw.cardFacesDc = CreateCompatibleDC(nullptr);
  if (!draw.cardFacesDc) return false;
  SelectObject(draw.cardFacesDc, faces);
  draw.scratchDc = CreateCompatibleDC(nullptr);
  if (!draw.scratchDc) return false;

  // The four symbol ids must be consecutive and in the order of the suit numbers. Size 0 keeps the
  // resource's own size.
  for (int suit = 0; suit < 4; ++suit)
    draw.suitSymbols[suit] = loadBitmap(IDB_SUIT_SPADES + suit, 0);
  draw.suitOutlines[0] = loadBitmap(IDB_RING_HEARTS, 0);
  draw.suitOutlines[1] = loadBitmap(IDB_RING_DIAMONDS, 0);

  // A negative height asks for the height of the characters, not of the whole text cell.
  draw.tableFont =
      CreateFontW(-12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | DEFAULT_PITCH, L"Tahoma");
  for (HFONT* font : {&draw.labelFont, &draw.badgeFont})
    *font = CreateFontW(-11, 0, 0, 0, font == &draw.badgeFont ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                        FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, FF_SWISS | DEFAULT_PITCH, L"Tahoma");
  draw.bestBrush = CreateSolidBrush(colorRef(BEST_COLOUR));
  draw.worseBrush = CreateSolidBrush(colorRef(WORSE_COLOUR));
  draw.pendingBrush = CreateSolidBrush(colorRef(PENDING_COLOUR));
  draw.neutralBrush = CreateSolidBrush(colorRef(NEUTRAL_COLOUR));
  draw.panelBrush = CreateSolidBrush(colorRef(PANEL_COLOUR));
  draw.selectionBrush = CreateSolidBrush(colorRef(SELECTION_COLOUR));
  draw.selectionPen = CreatePen(PS_SOLID, 1, colorRef(SELECTION_COLOUR));
  draw.markerBrush = CreateSolidBrush(colorRef(MARKER_COLOUR));
  draw.badgeBrush = CreateSolidBrush(colorRef(BADGE_COLOUR));
  draw.dealerBrush = CreateSolidBrush(colorRef(DEALER_COLOUR));

  // The buffer takes three characters and the terminator.
  if (LoadStringW(instance, IDS_NOTRUMP_SHORT, draw.notrumpLabel, 4) == 0)
    lstrcpyW(draw.notrumpLabel, L"NT");
  loadButtons();
  return true;
}

// A pen keeps the colour it was made with, so new system colours need new pens. On the first call
// both handles are null and nothing is deleted.
void recreateEdgePens() {
  if (app.draw.highlightPen) DeleteObject(app.draw.highlightPen);
  if (app.draw.shadowPen) DeleteObject(app.draw.shadowPen);
  app.draw.highlightPen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
  app.draw.shadowPen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
}

void loadButtons() {
  app.trackedButton = -1;
  recreateEdgePens();
  HDC imageDc = CreateCompatibleDC(nullptr);
  if (!imageDc) return;
  app.draw.buttonFont = createMenuFont();
  // The image's white pixels are its transparent ones.
  SetTextColor(imageDc, colorRef(TEXT_COLOUR));
  SetBkColor(imageDc, colorRef(WHITE));
  // The captions lie one after another in the pool, each with its terminator: a caption of 4
  // characters takes 5 of the 256 units and leaves 251.
  wchar_t* freeUnit = app.captionPool;
  int capacity = static_cast<int>(sizeof app.captionPool / sizeof app.captionPool[0]);
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    ToolbarButton& button = app.toolbarButtons[i];
    button.caption = freeUnit;
    // LoadStringW treats a capacity of 0 as a request for a read-only pointer.
    const int length =
        capacity > 0 ? LoadStringW(app.appInstance, IDS_BUTTON_NEW + i, freeUnit, capacity) : 0;
    if (capacity > 0) {
      freeUnit[length] = 0;
      freeUnit += length + 1;
      capacity -= length + 1;
    } else {
      // LoadStringW returns at most capacity - 1, so capacity can reach 0 but not go below it. At
      // 0 freeUnit points past the pool's end and must not serve as a caption.
      button.caption = L"";
    }
    prepareButtonImage(imageDc, button, IDB_BUTTON_NEW + i);
    button.commandId = BUTTON_COMMANDS[i];
  }
  DeleteDC(imageDc);
}

void layoutButtons(HWND window) {
  // Opened before measuring, because measureCaption chooses its method by this handle. An earlier
  // handle is overwritten, so the caller closes it first.
  app.draw.buttonTheme = OpenThemeData(window, L"Toolbar");
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return;
  HGDIOBJ previousFont = SelectObject(dc, app.draw.buttonFont);
  int maxWidth = 0;
  int maxHeight = 0;
  for (const ToolbarButton& button : app.toolbarButtons) {
    // Captions are null when loadButtons returned early for want of a drawing context.
    const SIZE size = measureCaption(dc, button.caption ? button.caption : L"");
    if (size.cx > maxWidth) maxWidth = size.cx;
    if (size.cy > maxHeight) maxHeight = size.cy;
  }
  Rect rects[BUTTON_COUNT];
  // The largest width and the largest height may come from different captions, and the layout is
  // computed from that one common size.
  layoutButtonRects(maxWidth, maxHeight, rects);
  for (int i = 0; i < BUTTON_COUNT; ++i) app.toolbarButtons[i].rect = toWindowsRect(rects[i]);
  SelectObject(dc, previousFont);
  DeleteDC(dc);
}

}  // namespace tricklet
