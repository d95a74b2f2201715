#include "app/app_state_win.h"

#include "app/main_window_win.h"

namespace tricklet {

AppState app;

// Runs on the worker thread: posting is the only thing it may do with a window.
void postAnalysisOutcome(AnalysisOutcome outcome) {
  const UINT message = outcome == AnalysisOutcome::DONE ? WM_ANALYSIS_DONE : WM_ANALYSIS_FAILED;
  PostMessageW(app.mainWindow, message, 0, 0);
}

std::wstring wideFromWindows1252(const std::string& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(1252, 0, text.data(), size, nullptr, 0);
  std::wstring wide(length > 0 ? length : 0, L'\0');
  if (length > 0) MultiByteToWideChar(1252, 0, text.data(), size, wide.data(), length);
  return wide;
}

}  // namespace tricklet
