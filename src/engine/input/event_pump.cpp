/*
 * Drains SDL's event queue and sorts it two ways: mouse and key events are queued on the Input,
 * which acts on them when its frame hook runs, and window, quit and audio device changes come back
 * as flags. The flags gather over the whole drain, so several events of one kind show as one.
 * WatchAudioDevices sets a counter that PumpEvents then uses up, to tell devices already present
 * from new ones.
 */
#include "engine/input/event_pump.h"

#include <algorithm>
#include <optional>

#include <SDL.h>

#include "engine/input/input.h"

namespace eng {
namespace {

// The window's size in the units the mouse reports, so its pixels map onto the letterboxed canvas.
void TakeScreen(Input& input, Uint32 windowId) {
  // An id whose window is gone gives null, and the input keeps the screen it had.
  if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
    LogicalScreen screen;
    SDL_GetWindowSize(w, &screen.windowWidth, &screen.windowHeight);
    input.SetScreen(screen);
  }
}

// The arrows and WASD move the puzzle's cursor; Space or Return writes a fill, X a cross.
std::optional<Key> GameKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_a:
      return Key::A;
    case SDLK_d:
      return Key::D;
    case SDLK_s:
      return Key::S;
    case SDLK_w:
      return Key::W;
    case SDLK_SPACE:
    case SDLK_RETURN:
      return Key::Confirm;
    case SDLK_x:
      return Key::Cross;
    default:
      return std::nullopt;
  }
}

// Buttons other than right and middle, side buttons included, count as left.
PointerButton ButtonOf(Uint8 b) {
  if (b == SDL_BUTTON_RIGHT) return PointerButton::Right;
  if (b == SDL_BUTTON_MIDDLE) return PointerButton::Middle;
  return PointerButton::Left;
}

// The window system announces every device present when it starts listening: those are skipped.
int gKnownOutputsToSkip = 0;

}  // namespace

void WatchAudioDevices() {
  // Does nothing if audio is already initialised, so a second call cannot reset the count below.
  if (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  // SDL returns -1 when it cannot list the devices; max turns that into nothing to skip.
  gKnownOutputsToSkip = std::max(SDL_GetNumAudioDevices(0), 0);
}

PumpResult PumpEvents(Input& input) {
  PumpResult result;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        result.quit = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touch screens: the finger events below
        // The size is taken again with each mouse event, so a position is not mapped with the size
        // of an earlier layout.
        TakeScreen(input, e.button.windowID);
        glm::vec2 p(e.button.x, e.button.y);
        if (e.type == SDL_MOUSEBUTTONDOWN)
          input.Down(p, ButtonOf(e.button.button));
        else
          input.Up(p, ButtonOf(e.button.button));
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        TakeScreen(input, e.motion.windowID);
        input.Move({e.motion.x, e.motion.y});
        break;
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        // The wheel's x and y are steps, not a place, so the pointer's position is asked for
        // separately.
        SDL_GetMouseState(&x, &y);
        TakeScreen(input, e.wheel.windowID);
        input.Scroll({x, y}, {e.wheel.x, e.wheel.y});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.repeat) break;  // the game times its own repeats
        const bool down = e.type == SDL_KEYDOWN;
        if (e.key.keysym.sym == SDLK_ESCAPE) {
          // Only the press is passed on, since the input never records Back as held.
          if (down) input.PressKey(Key::Back);
          break;
        }
        if (auto key = GameKey(e.key.keysym.sym)) down ? input.PressKey(*key) : input.ReleaseKey(*key);
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) result.focusLost = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) result.focusGained = true;
        // Keeps the mapping current even when no mouse event follows the resize.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) TakeScreen(input, e.window.windowID);
        break;
      case SDL_AUDIODEVICEADDED:
        // Recording devices were not part of the count, so they must leave before it is touched.
        if (e.adevice.iscapture) break;
        // With two outputs present at the start, the first two announcements are swallowed and the
        // third sets the flag.
        if (gKnownOutputsToSkip > 0) {
          --gKnownOutputsToSkip;
          break;
        }
        result.audioOutputChanged = true;
        break;
      case SDL_AUDIODEVICEREMOVED:
        if (!e.adevice.iscapture) result.audioOutputChanged = true;
        break;
      default:
        break;
    }
  }
  return result;
}

}  // namespace eng
