/*
 * Turns an authored YAML map into an AnimatorController, handing problems to the ReadContext and
 * reading on where it can, so one read can show several faults. The states are collected first and
 * the names that refer to them are checked afterwards, because a next, a default or a transition
 * may name a state that stands later in the list. Find is both the lookup on the finished
 * controller and the test for repeated and unknown names during the read.
 */
#include "engine/animation/animator_controller.h"
#include "engine/animation/authored.h"

namespace eng {
using authored::Text;

// The pointer leads into the states vector, so adding a state may leave it dangling.
const AnimatorState* AnimatorController::Find(std::string_view name) const {
  for (auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

AnimatorController ReadController(const Node& root, std::string address, ReadContext& c) {
  AnimatorController controller;
  controller.address = std::move(address);
  if (root.GetKind() != Node::Kind::Map) {
    c.Fail(root, "an animator is a map with default, states and transitions");
    return controller;
  }
  authored::CheckKeys(root, {"default", "states", "transitions"}, "an animator", c);
  auto states = root.Get("states");
  if (!states || states->GetKind() != Node::Kind::List || states->Size() == 0) {
    c.Fail(states ? *states : root, "expected states: a list of {name, clip}");
    return controller;
  }
  for (std::size_t i = 0; i < states->Size(); ++i) {
    auto s = states->At(i);
    // Filled by position: the order must match the members of AnimatorState.
    AnimatorState state{Text(*s, "name"), Text(*s, "clip"), 1, Text(*s, "next")};
    if (state.name.empty() || state.clip.empty()) {
      c.Fail(*s, "a state has a name and a clip");
      continue;
    }
    // Tested before the push, or each state would find itself. A repeated name is still added, and
    // Find keeps giving the first.
    if (controller.Find(state.name)) c.Fail(*s, "state \"" + state.name + "\" is named twice");
    // A non-empty clip proves the key exists, so Get can be dereferenced.
    c.CheckName(*s->Get("clip"), "animation clip", state.clip);
    if (auto speed = s->Get("speed")) {
      if (speed->IsNumber())
        state.speed = static_cast<float>(speed->AsFloat());
      else
        c.Fail(*speed, "expected a number");
    }
    controller.states.push_back(std::move(state));
  }
  auto known = [&](const Node& at, const std::string& name) {
    if (!controller.Find(name)) c.Fail(at, "unknown state \"" + name + "\"");
  };
  // Runs over the authored list, so a state refused above still has its next checked.
  for (std::size_t i = 0; i < states->Size(); ++i)
    if (auto next = states->At(i)->Get("next")) known(*next, next->AsString());
  controller.defaultState = Text(root, "default");
  // Falls back to the first accepted state: Idle, then Jump, gives Idle.
  if (controller.defaultState.empty())
    controller.defaultState = controller.states.empty() ? "" : controller.states.front().name;
  else
    known(*root.Get("default"), controller.defaultState);
  if (auto list = root.Get("transitions")) {
    for (std::size_t i = 0; list->GetKind() == Node::Kind::List && i < list->Size(); ++i) {
      auto t = list->At(i);
      AnimatorTransition transition{Text(*t, "from"), Text(*t, "trigger"), Text(*t, "to")};
      if (transition.trigger.empty() || transition.to.empty()) {
        c.Fail(*t, "a transition has a trigger and a state to go to");
        continue;
      }
      if (transition.from.empty()) transition.from = "any";
      if (transition.from != "any") known(*t->Get("from"), transition.from);
      known(*t->Get("to"), transition.to);
      controller.transitions.push_back(std::move(transition));
    }
  }
  return controller;
}

}  // namespace eng
