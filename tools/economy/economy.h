// A new player who wins every level with two stars, plays without breaks and buys only what the
// current mission asks for and the next cat: the shortest road through the tables, level by level.
#pragma once
#include <string>
#include <vector>

#include "bake/tables/design_tables.h"

namespace economy {

// Seconds a level takes, by difficulty and running index: the sizes grow from 5x5 to 15x15.
int LevelSeconds(bool hard, int index);

struct Sample {  // the state after each level
  int level;     // levels played so far
  double minutes;
  int cats, gold, pencils, missions;
  int earned;  // all gold earned so far
};

struct Arrival {
  std::string cat;
  int level;     // levels played when it moved in
  int goldLeft;  // gold in the wallet right after paying for it
  double minutes;
};

struct Run {
  std::vector<Sample> samples;
  std::vector<Arrival> arrivals;  // regular cats after the first, in order
  int firstMissionLevel = -1;
  int allMainDoneLevel = -1;
  int allRegularInteriorsLevel = -1;  // every interior of the regular boxes owned
  int allInteriorsLevel = -1;         // premium boxes too, as if their cats were owned
  std::vector<double> pencilWaits;    // minutes at which the player had to wait for a pencil, first 20 only
  double firstPencilWait = -1;        // minutes
  int levelsPlayed = 0;
};

Run Simulate(const bake::tables::DesignTables& tables, int maxLevels = 3708);

}  // namespace economy
