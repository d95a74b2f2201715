#include "app/app_state_win.h"

#include "app/main_window_win.h"

namespace tricklet {

AppState app;

// Runs on the worker thread: posting is the only thing it may do with a window.
void postAnalysisOutcome(AnalysisOutcome outcome) {
  const UINT message = outcome == AnalysisOutcome::DONE ? WM_ANALYSIS_DONE : WM_ANALYSIS_FAILED;
  PostMessageW(app.mainWindow, message, 0, 0);
}

}  // namespace tricklet
