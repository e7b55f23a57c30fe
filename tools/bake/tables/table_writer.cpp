/*
 * Packs design tables into FlexBuffers byte strings, one for each file the tables stage writes.
 * Each public function builds its tree with nested lambdas on a local builder and hands that to
 * Finish. Nothing here reports a fault: an interior name that does not resolve is skipped, so
 * CheckDesignTables has to run first. Rows are bare vectors without field names, so the order of
 * the calls inside a row is the stored format.
 */
#include "bake/tables/table_writer.h"

#include <flatbuffers/flexbuffers.h>

namespace bake::tables {
namespace {

// The builder must be finished before GetBuffer, and it dies with the caller, so the bytes are
// copied out.
std::string Finish(flexbuffers::Builder& b) {
  b.Finish();
  const auto& bytes = b.GetBuffer();
  return std::string(bytes.begin(), bytes.end());
}

int RequirementMask(const DesignTables& t, const MissionRow& m) {
  std::uint32_t mask = 0;
  for (const auto& id : m.asks) {
    int index = -1;
    // Bit n stands for the interior at index n: asks found at 0 and 2 give 1 | 4 = 5. The shift
    // needs an index below 32.
    if (t.FindInterior(m.key.Requester(), id, &index)) mask |= 1u << index;
  }
  return int(mask);
}

void Skins(flexbuffers::Builder& b, const char* name, const std::vector<SkinRow>& skins) {
  b.Vector(name, [&] {
    for (const auto& s : skins)
      b.Vector([&] {
        b.Int(s.key);
        b.Int(int(s.unlock.ConditionType));
        b.Int(s.unlock.Argument);
        b.Int(s.price);
      });
  });
}

}  // namespace

std::string PackTableContainer(const DesignTables& t) {
  flexbuffers::Builder b;
  b.Map([&] {
    b.Map("CatUnlock", [&] {
      b.Vector("Data", [&] {
        for (const auto& row : t.catUnlock)
          b.Vector([&] {
            b.Int(int(row.cat));
            b.Int(row.after);
            b.Int(row.price);
          });
      });
      b.Vector("CatToIndex", [&] {
        for (int cat = 0; cat < 26; ++cat) {
          int index = -1;
          // A cat without a row keeps -1; if a cat has two rows, the last one wins.
          for (std::size_t i = 0; i < t.catUnlock.size(); ++i)
            if (int(t.catUnlock[i].cat) == cat) index = int(i);
          b.Int(index);
        }
      });
    });
    b.Vector("CatColorScheme", [&] {
      // The row does not store its cat, so its position equals the cat only while the schemes run
      // from 0 without a gap.
      for (const auto& [cat, scheme] : t.colorSchemes)
        b.Vector([&] {
          for (auto c : scheme.colors) b.UInt(c);
        });
    });
    b.Vector("Interior", [&] {
      for (const auto& [cat, box] : t.boxes)
        b.Vector([&] {
          for (std::size_t i = 0; i < box.interiors.size(); ++i) {
            const auto& in = box.interiors[i];
            b.Vector([&] {
              // Index 4 in the box of cat 3 gets key 304; keys stay distinct while a box holds at
              // most 100 interiors.
              b.Int(cat * 100 + int(i));
              b.String(in.id);
              b.Int(in.sort);
              b.Int(in.price);
              b.Int(in.unlock ? in.unlock->ToCanonicalKey() : -1);
            });
          }
        });
    });
    b.Map("InteriorDependency", [&] {
      std::vector<int> ends;
      b.Vector("Data", [&] {
        int count = 0;
        for (const auto& [cat, box] : t.boxes) {
          for (std::size_t i = 0; i < box.interiors.size(); ++i) {
            int requisite = -1;
            if (box.interiors[i].needs.empty() ||
                !t.FindInterior(box.cat, box.interiors[i].needs, &requisite))
              continue;
            b.Vector([&] {
              b.Int(int(i));
              b.Int(requisite);
            });
            ++count;
          }
          // Pushed even for a box without pairs, to keep positions in step with the boxes. Pair
          // counts 2, 0 and 1 give ends 2, 2 and 3.
          ends.push_back(count);
        }
      });
      b.Vector("EndIndices", [&] {
        for (int e : ends) b.Int(e);
      });
    });
    b.Vector("Mission", [&] {
      for (const auto& m : t.missions)
        b.Vector([&] {
          b.Int(int(m.key.Requester()));
          b.Int(m.key.SubIndex());
          // The cast back to unsigned keeps a set bit 31 from being sign-extended when UInt widens
          // the value.
          b.UInt(std::uint32_t(RequirementMask(t, m)));
        });
    });
    b.Vector("MainMissionOrder", [&] {
      for (const auto& m : t.mainMissions) b.Int(m.key.ToCanonicalKey());
    });
    b.Vector("Chore", [&] {
      for (const auto& c : t.chores)
        b.Vector([&] {
          b.Int(c.type);
          b.Int(c.sub);
          b.String(c.icon);
          b.Vector([&] {
            for (const auto& p : c.prefabs) b.String(p);
          });
          b.Vector([&] {
            for (const auto& s : c.sprites) b.String(s);
          });
        });
    });
    Skins(b, "TowerSkin", t.towerSkins);
    Skins(b, "NonogramSkin", t.boardSkins);
    b.Vector("Achievement", [&] {
      for (const auto& a : t.achievements)
        b.Vector([&] {
          b.Int(a.key);
          b.Int(a.condition);
          b.Int(a.arg);
          b.Int(a.sort);
          // Short rows are padded to keep the width fixed: goals 10, 20, 30 are stored as 10, 20,
          // 30, 0, 0, then false.
          for (std::size_t s = 0; s < 5; ++s) b.Int(s < a.goals.size() ? a.goals[s] : 0);
          b.Bool(a.goals.size() == 5);
        });
    });
    b.Vector("Gift", [&] {
      for (const auto& g : t.gifts)
        b.Vector([&] {
          b.Int(g.key);
          b.Int(g.order);
          b.Int(g.tier);
          b.Int(g.unlock.Packed());
          for (std::size_t s = 0; s < 4; ++s) b.Int(s < g.likes.size() ? int(g.likes[s]) : 255);
        });
    });
    b.Vector("PremiumCatEvent", [] {});
  });
  return Finish(b);
}

std::string PackCatDiary(const DesignTables& t) {
  flexbuffers::Builder b;
  b.Vector([&] {
    for (const auto& [cat, row] : t.diary)
      b.Vector([&] {
        b.Int(cat);
        for (auto step : row.tagUnlock) b.Int(int(step));
      });
  });
  return Finish(b);
}

std::string PackTreasureUnlock(const DesignTables& t) {
  flexbuffers::Builder b;
  b.Vector([&] {
    for (const auto& [cat, row] : t.treasureUnlock) b.Int(row.condition);
  });
  return Finish(b);
}

}  // namespace bake::tables
