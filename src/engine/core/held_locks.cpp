/*
 * Keeps one process-wide list of named questions: Track adds an entry, its Scope erases that
 * entry, and Names asks each question afresh.
 */
#include "engine/core/held_locks.h"

#include <algorithm>

namespace eng {
namespace {

struct Entry {
  int id;
  std::string name;
  std::function<bool()> held;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

Scope HeldLocks::Track(std::string name, std::function<bool()> held) {
  static int nextId = 1;
  int id = nextId++;
  Entries().push_back({id, std::move(name), std::move(held)});
  // Matched by id because names may repeat and positions shift as other entries go.
  return Scope([id] { std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; }); });
}

std::vector<std::string> HeldLocks::Names() {
  std::vector<std::string> names;
  // A held function must not add or remove entries, which would change the vector under this loop.
  for (auto& e : Entries())
    if (e.held && e.held()) names.push_back(e.name);
  return names;
}

}  // namespace eng
