// Reads the window system's events: the mouse becomes the finger, Escape the back key, and what is
// not input (closing the window, focus) is handed back to the caller. The one place that drains the
// platform's event queue, once a frame before the frame runs.
#pragma once

namespace eng {

class Input;

struct PumpResult {
  bool quit = false;       // the window was closed
  bool focusLost = false;  // in the order they came: both may be set
  bool focusGained = false;
};

PumpResult PumpEvents(Input& input);

}  // namespace eng
