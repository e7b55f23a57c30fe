// Reads the packaged tables. The whole buffer is verified first; then every row is checked for its
// shape as it is copied out, so that a damaged file is an error naming it and the row, never a read
// past the buffer or a table with holes.
#include <flatbuffers/flexbuffers.h>
#include <fmt/format.h>

#include "engine/templates/flex_node.h"
#include "modules/game_data/table_container.h"
#include "modules/game_data/table_errors.h"

namespace zintra {
namespace {

using flexbuffers::Reference;

// Carries the file's name to every check. It is held by reference, so it must outlive the In; the
// readers below keep both for one call.
struct In {
  const std::string& name;
  [[noreturn]] void Fail(std::string_view where, std::string_view what) const {
    throw TableError(fmt::format("{}: {}: {}", name, where, what));
  }
  // The length check lets callers index up to v[min - 1] without looking again. With min left at 0
  // an empty list passes.
  flexbuffers::Vector Vec(Reference r, std::string_view where, std::size_t min = 0) const {
    if (!r.IsVector() && !r.IsTypedVector()) Fail(where, "not a list");
    auto v = r.AsVector();
    if (v.size() < min) Fail(where, fmt::format("{} values where {} are needed", v.size(), min));
    return v;
  }
  // The type is checked first because flexbuffers would otherwise convert: AsInt64 parses a string
  // and gives a list's length. Both bounds are inclusive, and the casts at the call sites rely on
  // them: unchecked, 256 would become 0 in a uint8_t.
  std::int64_t Int(Reference r, std::string_view where, std::int64_t lo, std::int64_t hi) const {
    if (!r.IsIntOrUint() && !r.IsBool()) Fail(where, "not a number");
    std::int64_t v = r.IsUInt() ? std::int64_t(r.AsUInt64()) : r.AsInt64();
    if (v < lo || v > hi) Fail(where, fmt::format("{} lies outside {} to {}", v, lo, hi));
    return v;
  }
  std::string Str(Reference r, std::string_view where) const {
    if (!r.IsString()) Fail(where, "not a text");
    return r.AsString().str();
  }
  // A flexbuffers map answers an absent key with a null reference, so an absent key and a stored
  // null both end here.
  Reference Field(flexbuffers::Map m, const char* key) const {
    Reference r = m[key];
    if (r.IsNull()) Fail(key, "missing");
    return r;
  }
  // The width is a minimum: with 4, a row of five values passes and its fifth is ignored, while a
  // row of three fails under a label such as TowerSkin[2]. The callback gets the row, that label
  // and the index.
  template <typename F>
  void Rows(Reference r, std::string_view table, std::size_t width, F&& row) const {
    auto v = Vec(r, table);
    for (std::size_t i = 0; i < v.size(); ++i) {
      std::string where = fmt::format("{}[{}]", table, i);
      row(Vec(v[i], where, width), where, i);
    }
  }
};

// Nothing may be read from the bytes before the verifier has passed them. The Reference returned
// is a view into the buffer, which must stay alive until the rows are copied out.
Reference Root(std::string_view bytes, const In& in) {
  if (bytes.empty() || !eng::FlexNode::Verify(bytes)) in.Fail("file", "damaged or truncated");
  return eng::FlexNode::Root(bytes);
}

// Keys may come in any order, as TowerSkinTable searches for them; if one appears twice, its first
// row is the one found.
std::vector<TowerSkinInfo> TowerSkins(const In& in, Reference r) {
  std::vector<TowerSkinInfo> out;
  in.Rows(r, "TowerSkin", 4, [&](flexbuffers::Vector v, const std::string& at, std::size_t) {
    out.push_back({TowerSkinKey(in.Int(v[0], at, 0, 31)), SkinUnlockConditionType(in.Int(v[1], at, 0, 4)),
                   std::uint8_t(in.Int(v[2], at, 0, 255)), std::uint16_t(in.Int(v[3], at, 0, 65535))});
  });
  return out;
}

std::vector<NonogramSkinInfo> BoardSkins(const In& in, Reference r) {
  std::vector<NonogramSkinInfo> out;
  in.Rows(r, "NonogramSkin", 4, [&](flexbuffers::Vector v, const std::string& at, std::size_t i) {
    // NonogramSkinTable indexes by key, so row 0 must hold key 0, row 1 key 1 and so on; gaps,
    // repeats and disorder all fail here.
    if (in.Int(v[0], at, 0, 255) != std::int64_t(i)) in.Fail(at, "a board skin out of its place");
    out.push_back({NonogramSkinKey(i), SkinUnlockConditionType(in.Int(v[1], at, 0, 4)),
                   std::uint8_t(in.Int(v[2], at, 0, 255)), std::uint8_t(in.Int(v[3], at, 0, 255))});
  });
  return out;
}

}  // namespace

// Fills the container table by table. A failed check throws out of the function and drops the
// half-filled container, so on return every pointer in it is set, which matters because Tables
// dereferences them unchecked.
std::shared_ptr<const TableContainer> ReadTableContainer(std::string_view bytes, const std::string& name) {
  In in{name};
  Reference root = Root(bytes, in);
  if (!root.IsMap()) in.Fail("file", "not a map of tables");
  flexbuffers::Map m = root.AsMap();
  auto c = std::make_shared<TableContainer>();

  {
    if (!in.Field(m, "CatUnlock").IsMap()) in.Fail("CatUnlock", "not a map");
    auto t = in.Field(m, "CatUnlock").AsMap();
    std::vector<CatUnlockInfo> data;
    in.Rows(in.Field(t, "Data"), "CatUnlock.Data", 3,
            [&](flexbuffers::Vector v, const std::string& at, std::size_t) {
              data.push_back({CatType(in.Int(v[0], at, 0, 25)), MainMissionIndex(in.Int(v[1], at, -1, 127)),
                              std::uint8_t(in.Int(v[2], at, 0, 255))});
            });
    std::vector<std::int32_t> map;
    // The rows must be read before this map, because their number sets its upper bound: with 3
    // rows an entry may be -1 to 2, with none only -1. The 26 entries cover cat numbers 0 to 25.
    auto v = in.Vec(in.Field(t, "CatToIndex"), "CatUnlock.CatToIndex", 26);
    for (std::size_t i = 0; i < v.size(); ++i)
      map.push_back(std::int32_t(in.Int(v[i], "CatUnlock.CatToIndex", -1, std::int64_t(data.size()) - 1)));
    c->CatUnlock = std::make_shared<CatUnlockTable>(std::move(data), std::move(map));
  }
  {
    std::vector<CatColorScheme> data;
    in.Rows(in.Field(m, "CatColorScheme"), "CatColorScheme", 8,
            [&](flexbuffers::Vector v, const std::string& at, std::size_t) {
              Color24 k[8];
              for (std::size_t i = 0; i < 8; ++i)
                k[i] = Color24::FromRgb(std::uint32_t(in.Int(v[i], at, 0, 0xFFFFFF)));
              data.push_back({k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7]});
            });
    c->CatColorScheme = std::make_shared<CatColorSchemeTable>(std::move(data));
  }
  {
    std::vector<BoxInteriorTable> boxes;
    auto cats = in.Vec(in.Field(m, "Interior"), "Interior");
    for (std::size_t cat = 0; cat < cats.size(); ++cat) {
      std::vector<InteriorInfo> list;
      std::string box = fmt::format("Interior[{}]", cat);
      in.Rows(cats[cat], box, 5, [&](flexbuffers::Vector v, const std::string& at, std::size_t i) {
        // The stored key is the cat times 100 plus the place, so row 1 of list 2 must carry 201.
        // Places stop at 31, the last bit of the 32-bit value an InteriorIndexMask is built from.
        if (in.Int(v[0], at, 0, 65535) != std::int64_t(cat * 100 + i) || i > 31)
          in.Fail(at, "an interior out of its place");
        list.emplace_back(CatType(cat), InteriorIndex(i), in.Str(v[1], at),
                          std::uint8_t(in.Int(v[2], at, 0, 255)),
                          Gold(std::int32_t(in.Int(v[3], at, 0, 255))),
                          MissionCanonicalKey(in.Int(v[4], at, -1, MissionKeyUtils::Last)));
      });
      boxes.emplace_back(CatType(cat), std::move(list));
    }
    c->Interior = std::make_shared<InteriorTable>(std::move(boxes));
  }
  {
    if (!in.Field(m, "InteriorDependency").IsMap()) in.Fail("InteriorDependency", "not a map");
    auto t = in.Field(m, "InteriorDependency").AsMap();
    std::vector<InteriorDependencyInfo> data;
    in.Rows(
        in.Field(t, "Data"), "InteriorDependency.Data", 2,
        [&](flexbuffers::Vector v, const std::string& at, std::size_t) {
          data.push_back({InteriorIndex(in.Int(v[0], at, 0, 99)), InteriorIndex(in.Int(v[1], at, 0, 99))});
        });
    std::vector<std::uint8_t> ends;
    auto v = in.Vec(in.Field(t, "EndIndices"), "InteriorDependency.EndIndices");
    // The value just read becomes the lower bound for the next, so the ends never fall: with 5
    // rows, 2, 2, 5 passes and leaves the second range empty, while 2, 1 fails. The cap of 255
    // keeps each end within its uint8_t.
    std::int64_t last = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      last = in.Int(v[i], "InteriorDependency.EndIndices", last,
                    std::int64_t(std::min<std::size_t>(data.size(), 255)));
      ends.push_back(std::uint8_t(last));
    }
    c->InteriorDependency = std::make_shared<InteriorDependencyTable>(std::move(data), std::move(ends));
  }
  {
    std::vector<MissionInfo> data;
    in.Rows(in.Field(m, "Mission"), "Mission", 3,
            [&](flexbuffers::Vector v, const std::string& at, std::size_t i) {
              MissionInfo info{CatType(in.Int(v[0], at, 0, 25)), MissionSubIndex(in.Int(v[1], at, 0, 4)),
                               InteriorIndexMask(std::uint32_t(in.Int(v[2], at, 0, 0xFFFFFFFF)))};
              // Together with the count below this makes the list complete: each row's key must
              // equal its position and the total must be MissionCount, so no mission is absent,
              // repeated or misplaced.
              if (info.Key().ToCanonicalKey() != std::int64_t(i))
                in.Fail(at, "a mission out of its canonical place");
              data.push_back(info);
            });
    if (data.size() != std::size_t(MissionKeyUtils::MissionCount))
      in.Fail("Mission", "not every mission is listed");
    c->Mission = std::make_shared<MissionTable>(std::move(data));
  }
  {
    std::vector<MissionKey> data;
    // File order is kept. The lower bound is 0, although an interior's mission may be -1, so each
    // entry must name a mission.
    auto v = in.Vec(in.Field(m, "MainMissionOrder"), "MainMissionOrder");
    for (std::size_t i = 0; i < v.size(); ++i)
      data.push_back(MissionKeyUtils::ToMissionKey(
          MissionCanonicalKey(in.Int(v[i], "MainMissionOrder", 0, MissionKeyUtils::Last))));
    c->MainMissionOrder = std::make_shared<MainMissionOrderTable>(std::move(data));
  }
  {
    std::vector<ChoreInfo> data;
    in.Rows(in.Field(m, "Chore"), "Chore", 5, [&](flexbuffers::Vector v, const std::string& at, std::size_t) {
      ChoreInfo info{ChoreType(in.Int(v[0], at, 0, 2)),
                     std::uint8_t(in.Int(v[1], at, 0, 255)),
                     in.Str(v[2], at),
                     {},
                     {}};
      auto prefabs = in.Vec(v[3], at), sprites = in.Vec(v[4], at);
      for (std::size_t k = 0; k < prefabs.size(); ++k) info.ItemPrefabs.push_back(in.Str(prefabs[k], at));
      for (std::size_t k = 0; k < sprites.size(); ++k) info.ItemSprites.push_back(in.Str(sprites[k], at));
      data.push_back(std::move(info));
    });
    c->Chore = std::make_shared<ChoreTable>(std::move(data));
  }
  c->TowerSkin = std::make_shared<TowerSkinTable>(TowerSkins(in, in.Field(m, "TowerSkin")));
  c->NonogramSkin = std::make_shared<NonogramSkinTable>(BoardSkins(in, in.Field(m, "NonogramSkin")));
  {
    std::vector<AchievementInfo> data;
    in.Rows(in.Field(m, "Achievement"), "Achievement", 10,
            [&](flexbuffers::Vector v, const std::string& at, std::size_t i) {
              AchievementInfo a;
              if (in.Int(v[0], at, 0, 255) != std::int64_t(i)) in.Fail(at, "an achievement out of its place");
              a.Key = AchievementKey(i);
              a.ConditionType = AchievementConditionType(in.Int(v[1], at, 0, 14));
              a.ConditionArgument = std::uint8_t(in.Int(v[2], at, 0, 255));
              a.SortBy = std::uint8_t(in.Int(v[3], at, 0, 255));
              // The pointers let one loop fill five separate fields: s = 2 reads v[6] into Goal2.
              // They point into the local a, which is copied afterwards.
              std::uint16_t* goals[] = {&a.Goal0, &a.Goal1, &a.Goal2, &a.Goal3, &a.Goal4};
              for (std::size_t s = 0; s < 5; ++s) *goals[s] = std::uint16_t(in.Int(v[4 + s], at, 0, 65535));
              a.Is5 = in.Int(v[9], at, 0, 1) != 0;
              data.push_back(a);
            });
    c->Achievement = std::make_shared<AchievementTable>(std::move(data));
  }
  {
    std::vector<GiftInfo> data;
    in.Rows(in.Field(m, "Gift"), "Gift", 8, [&](flexbuffers::Vector v, const std::string& at, std::size_t i) {
      GiftInfo g;
      if (in.Int(v[0], at, 0, 255) != std::int64_t(i)) in.Fail(at, "a gift out of its place");
      g.Key = GiftKey(i);
      g.Order = std::uint16_t(in.Int(v[1], at, 0, 65535));
      g.Tier = std::uint8_t(in.Int(v[2], at, 0, 2));
      // One number holds the whole mission key, the cat in the low byte and the sub-index in the
      // high one: 515 is 0x0203, thus cat 3 and sub-index 2.
      auto packed = std::uint16_t(in.Int(v[3], at, 0, 65535));
      g.UnlockCondition = MissionKey(CatType(packed & 0xFF), MissionSubIndex(packed >> 8));
      for (std::size_t s = 0; s < 4; ++s) {
        auto cat = in.Int(v[4 + s], at, 0, 255);
        // 255 marks a slot without a cat, so the range above must admit it and 26 to 254 are
        // refused here.
        if (cat > 25 && cat != 255) in.Fail(at, "a liking cat that does not exist");
        g._match[s] = CatType(cat);
      }
      if (g._match[0] == CatType(255)) in.Fail(at, "a gift that no cat likes");
      data.push_back(g);
    });
    c->Gift = std::make_shared<GiftTable>(std::move(data));
  }
  // The field must be present and a list, but its contents are not used: PremiumCatEventTable
  // takes its events from its own static list.
  in.Vec(in.Field(m, "PremiumCatEvent"), "PremiumCatEvent");
  c->PremiumCatEvent = std::make_shared<PremiumCatEventTable>();
  return c;
}

std::shared_ptr<const CatDiaryTable> ReadCatDiaryTable(std::string_view bytes, const std::string& name) {
  In in{name};
  std::vector<CatDiaryInfo> data;
  // The root of this file is the list itself, not a map. The 0 to 25 range also caps it at 26
  // rows, since a row 26 could not match its index; fewer rows pass.
  in.Rows(Root(bytes, in), "CatDiary", 5, [&](flexbuffers::Vector v, const std::string& at, std::size_t i) {
    CatDiaryInfo d;
    if (in.Int(v[0], at, 0, 25) != std::int64_t(i)) in.Fail(at, "a cat out of its place");
    d.Cat = CatType(i);
    for (std::size_t t = 0; t < 4; ++t) d.TagUnlock[t] = Relationship(in.Int(v[1 + t], at, 0, 5));
    data.push_back(d);
  });
  return std::make_shared<CatDiaryTable>(std::move(data));
}

std::shared_ptr<const TreasureUnlockTable> ReadTreasureUnlockTable(std::string_view bytes,
                                                                   const std::string& name) {
  In in{name};
  std::vector<TreasureUnlockConditionType> data;
  // The position is the cat and the entry its condition, 0 or 1. No length is asked for here;
  // TreasureUnlockTable's lookup throws for a cat beyond the end.
  auto v = in.Vec(Root(bytes, in), "TreasureUnlock");
  for (std::size_t i = 0; i < v.size(); ++i)
    data.push_back(TreasureUnlockConditionType(in.Int(v[i], fmt::format("TreasureUnlock[{}]", i), 0, 1)));
  return std::make_shared<TreasureUnlockTable>(std::move(data));
}

}  // namespace zintra
