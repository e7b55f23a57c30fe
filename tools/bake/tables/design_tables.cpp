/*
 * Linear lookups over the design tables, where the first match wins and a miss is no fault: it
 * gives null or -1, and the caller decides whether to report it.
 */
#include "bake/tables/design_tables.h"

namespace bake::tables {

const InteriorRow* DesignTables::FindInterior(CatType cat, const std::string& id, int* index) const {
  auto box = boxes.find(int(cat));
  if (box == boxes.end()) return nullptr;
  for (std::size_t i = 0; i < box->second.interiors.size(); ++i) {
    if (box->second.interiors[i].id == id) {
      if (index) *index = int(i);
      return &box->second.interiors[i];
    }
  }
  return nullptr;
}

int DesignTables::MainIndexOf(MissionKey key) const {
  for (std::size_t i = 0; i < mainMissions.size(); ++i)
    if (mainMissions[i].key == key) return int(i);
  return -1;
}

}  // namespace bake::tables
