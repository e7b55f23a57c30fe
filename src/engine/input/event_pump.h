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
  bool audioOutputChanged = false;  // an output device came or went (after WatchAudioDevices)
};

PumpResult PumpEvents(Input& input);

// Asks the window system to report sound output devices that are plugged in or taken away; the
// devices present at the call are not news.
void WatchAudioDevices();

}  // namespace eng
