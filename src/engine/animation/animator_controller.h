// The states an Animator moves between: each plays a clip (by address) at a speed and may go on to
// another state when a clip that does not loop ends; triggers move it from a state (or from any) to
// another. Authored as YAML beside the clips:
//
//   default: Idle
//   states:
//     - {name: Idle, clip: cats/idle}
//     - {name: Jump, clip: cats/jump, next: Idle}
//   transitions:
//     - {from: Idle, trigger: Jump, to: Jump}
//     - {from: any, trigger: Exit, to: Exit}
#pragma once
#include <string>
#include <vector>

#include "engine/reflect/field_type.h"

namespace eng {

struct AnimatorState {
  std::string name;
  std::string clip;  // address
  float speed = 1;
  std::string next;  // when the clip ends; empty: hold its last frame
};

struct AnimatorTransition {
  std::string from;  // a state's name, or "any"
  std::string trigger;
  std::string to;
};

struct AnimatorController {
  std::string address;
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* Find(std::string_view name) const;
};

// Clip addresses are checked as "animation clip" names; unknown states are faults.
AnimatorController ReadController(const Node& root, std::string address, ReadContext& context);

}  // namespace eng
