/*
 * Reads the YAML sources under content/ into a DesignTables and reports each bad value with its
 * file and line instead of stopping at the first. ReadDesignTables runs the reader of each table;
 * a reader opens its file as a Source, whose getters check one value's form and range and hand
 * back a fallback or nothing after a fault. A row whose cat, key, type or condition cannot be read
 * is mostly dropped, while other bad fields keep their fallback, so the tables may be partial once
 * a fault was reported. Rules that span rows or tables are left to CheckDesignTables.
 */
#include "bake/tables/table_reader.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "modules/game_base/nonogram_keys.h"
#include "modules/game_data/mission_tables.h"

namespace bake::tables {

namespace fs = std::filesystem;
using zintra::CatTypeUtils;

// The position of a name is the index of its colour in ColorScheme::colors, so reordering this
// list changes which colour lands in which slot.
const std::array<const char*, 8> kColorKeyNames = {
    "interior_wall", "ribbon_front",   "ribbon_back",      "ribbon_shade",
    "treasure_wall", "treasure_floor", "treasure_curtain", "treasure_curtain_shade"};

namespace {

// One source file: its path for messages and the helpers that read fields with their lines.
class Source {
 public:
  // Keeps a reference to the report, which must outlive the Source. A load error becomes a fault
  // and leaves Ok() false, so that the other tables are still read.
  Source(const fs::path& content, const fs::path& rel, const Report& report)
      : _rel(rel.generic_string()), _report(report) {
    try {
      _root = YAML::LoadFile((content / rel).string());
      _ok = true;
    } catch (const YAML::BadFile&) {
      // BadFile derives from YAML::Exception, so its handler has to come first.
      Fault(Where{_rel, 0}, "file is missing");
    } catch (const YAML::Exception& e) {
      // The parser counts lines from 0, the faults from 1.
      Fault(Where{_rel, e.mark.line + 1}, e.msg);
    }
  }

  // Readers ask this before they use the root. After a failed load the root is a null node, and
  // IsMap would add a second fault to the one already given.
  bool Ok() const { return _ok; }
  const YAML::Node& Root() const { return _root; }
  Where At(const YAML::Node& n) const { return Where{_rel, n.Mark().line >= 0 ? n.Mark().line + 1 : 0}; }
  void Fault(const Where& at, const std::string& message) const { _report(at, message); }
  void Fault(const YAML::Node& n, const std::string& message) const { Fault(At(n), message); }

  // A required field of a map; a fault names it when missing.
  std::optional<YAML::Node> Field(const YAML::Node& map, const char* key) const {
    if (!map.IsMap()) {
      Fault(map, "expected a map of fields");
      return std::nullopt;
    }
    // Looking up through a const node does not insert the key. A key written without a value
    // counts as present here; Int and Text then refuse its null value.
    YAML::Node v = map[key];
    if (!v) {
      Fault(map, fmt::format("missing field '{}'", key));
      return std::nullopt;
    }
    return v;
  }

  int Int(const YAML::Node& map, const char* key, int lo, int hi, int fallback = 0) const {
    auto v = Field(map, key);
    if (!v) return fallback;
    return IntOf(*v, key, lo, hi, fallback);
  }

  // Accepts the text only if all of it is a number within the range: '12' passes, while '12.5'
  // stops at the point and '12 cats' at the space, and both are refused. A number too large for
  // int comes back as an error and takes the same path.
  int IntOf(const YAML::Node& v, const char* what, int lo, int hi, int fallback = 0) const {
    int value = 0;
    std::string text = v.IsScalar() ? v.Scalar() : "";
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < lo ||
        value > hi) {
      Fault(v, fmt::format("'{}' must be a whole number from {} to {}, not '{}'", what, lo, hi, text));
      return fallback;
    }
    return value;
  }

  std::string Text(const YAML::Node& map, const char* key, bool required = true) const {
    // An optional field may be absent without a fault, but one that is present must still hold a
    // text. The map test comes first because subscripting a scalar throws.
    if (!required && (!map.IsMap() || !map[key])) return {};
    auto v = Field(map, key);
    if (!v) return {};
    if (!v->IsScalar() || v->Scalar().empty()) {
      Fault(*v, fmt::format("'{}' must be a text", key));
      return {};
    }
    return v->Scalar();
  }

  std::optional<CatType> Cat(const YAML::Node& v) const {
    CatType cat;
    if (v.IsScalar() && CatTypeUtils::TryParse(v.Scalar(), cat)) return cat;
    Fault(v, fmt::format("unknown cat '{}'", v.IsScalar() ? v.Scalar() : "?"));
    return std::nullopt;
  }

  // "Cat:N", a cat's mission by its number in the cat's chain.
  std::optional<MissionKey> Mission(const YAML::Node& v) const {
    std::string text = v.IsScalar() ? v.Scalar() : "";
    auto colon = text.find(':');
    CatType cat;
    int sub = -1;
    // Splits at the first colon, so 'Cat:3' gives the cat and 3. The number must fill the rest of
    // the text and lie below that cat's mission count: with 4 missions, 0 to 3 pass and 4 is
    // refused.
    if (colon != std::string::npos && CatTypeUtils::TryParse(text.substr(0, colon), cat)) {
      auto tail = std::string_view(text).substr(colon + 1);
      auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), sub);
      if (error == std::errc() && end == tail.data() + tail.size() && sub >= 0 &&
          sub < zintra::MissionKeyUtils::GetMissionCount(cat))
        return MissionKey(cat, zintra::MissionSubIndex(sub));
    }
    Fault(v, fmt::format("unknown mission '{}' (write Cat:N, N from 0 to the cat's last mission)", text));
    return std::nullopt;
  }

  template <typename Names>
  std::optional<int> Named(const YAML::Node& v, const Names& names, const char* what) const {
    // The result is the position in names, which the tables store as the number of the kind. The
    // order of each list passed in is therefore part of the data's meaning.
    if (v.IsScalar())
      for (std::size_t i = 0; i < names.size(); ++i)
        if (v.Scalar() == names[i]) return int(i);
    Fault(v, fmt::format("unknown {} '{}'", what, v.IsScalar() ? v.Scalar() : "?"));
    return std::nullopt;
  }

  // An absent list is no fault here; CheckSkinsGiftsChores decides which chore types need one.
  std::vector<std::string> Texts(const YAML::Node& map, const char* key) const {
    std::vector<std::string> out;
    if (!map.IsMap() || !map[key]) return out;
    YAML::Node list = map[key];
    if (!list.IsSequence()) {
      Fault(list, fmt::format("'{}' must be a list", key));
      return out;
    }
    for (const auto& item : list) out.push_back(item.IsScalar() ? item.Scalar() : "");
    return out;
  }

 private:
  std::string _rel;
  const Report& _report;
  YAML::Node _root;
  bool _ok = false;
};

bool IsList(const Source& s, const YAML::Node& n) {
  if (n.IsSequence()) return true;
  // An empty file, or a key with nothing after it, loads as null and passes as a list without
  // rows; iterating over it does nothing.
  if (n.IsNull()) return true;
  s.Fault(n, "expected a list");
  return false;
}

// Unlike IsList, refuses null, so an empty file is a fault for a table keyed by cat.
bool IsMap(const Source& s, const YAML::Node& n) {
  if (n.IsMap()) return true;
  s.Fault(n, "expected a map");
  return false;
}

void ReadCatUnlock(const fs::path& content, DesignTables& t, const Report& r) {
  Source s(content, "tables/cat_unlock.yaml", r);
  if (!s.Ok() || !IsList(s, s.Root())) return;
  for (const auto& row : s.Root()) {
    auto catNode = s.Field(row, "cat");
    if (!catNode) continue;
    auto cat = s.Cat(*catNode);
    if (!cat) continue;
    // The limit of 88 is the last index of the 89 main missions that CheckMainOrder demands; -1 is
    // reserved for the cat that is there from the start.
    t.catUnlock.push_back({s.At(row), *cat, s.Int(row, "after", -1, 88), s.Int(row, "price", 0, 255)});
  }
}

std::optional<std::uint32_t> Color(const Source& s, const YAML::Node& v) {
  std::string text = v.IsScalar() ? v.Scalar() : "";
  std::uint32_t rgb = 0;
  // The length is tested first, so the fixed offsets stay inside the text. '#1A2B3C' gives
  // 0x1A2B3C, while '#12345G' stops at the G, short of the end, and is refused.
  if (text.size() == 7 && text[0] == '#') {
    auto [end, error] = std::from_chars(text.data() + 1, text.data() + 7, rgb, 16);
    if (error == std::errc() && end == text.data() + 7) return rgb;
  }
  s.Fault(v, fmt::format("'{}' is no colour; write #RRGGBB", text));
  return std::nullopt;
}

void ReadColorSchemes(const fs::path& content, DesignTables& t, const Report& r) {
  Source s(content, "tables/cat_color_schemes.yaml", r);
  if (!s.Ok() || !IsMap(s, s.Root())) return;
  for (const auto& entry : s.Root()) {
    auto cat = s.Cat(entry.first);
    if (!cat) continue;
    ColorScheme scheme{s.At(entry.first), {}};
    // Goes through all the names even after a fault, so one bake shows each missing or malformed
    // colour; such a slot stays 0.
    for (std::size_t i = 0; i < kColorKeyNames.size(); ++i)
      if (auto v = s.Field(entry.second, kColorKeyNames[i]))
        if (auto c = Color(s, *v)) scheme.colors[i] = *c;
    // emplace leaves an existing entry alone, so the first listing of a cat stays and the repeat
    // is only reported.
    if (!t.colorSchemes.emplace(int(*cat), scheme).second) s.Fault(entry.first, "cat listed twice");
  }
}

// A folder of one file a cat: each file, in name order, that reads and names its cat.
template <typename Fn>
void ForEachCatFile(const fs::path& content, const char* folder, const Report& r, Fn&& fn) {
  // Directory iteration has no defined order, so the paths are gathered and sorted to make faults,
  // and the choice of the first file for a cat, repeatable. The folder must exist, because the
  // iterator throws otherwise; callers test for it.
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(content / folder))
    if (e.path().extension() == ".yaml") files.push_back(fs::relative(e.path(), content));
  std::sort(files.begin(), files.end());
  for (const auto& rel : files) {
    Source s(content, rel, r);
    if (!s.Ok()) continue;
    auto catNode = s.Field(s.Root(), "cat");
    // A file whose cat is missing or unknown is skipped after its fault, and fn sees only files
    // with a valid cat.
    if (auto cat = catNode ? s.Cat(*catNode) : std::nullopt) fn(s, *cat);
  }
}

void ReadBoxes(const fs::path& content, DesignTables& t, const Report& r) {
  ForEachCatFile(content, "tables/interiors", r, [&](const Source& s, CatType cat) {
    Box box{s.At(s.Root()), cat, {}};
    auto list = s.Field(s.Root(), "interiors");
    if (!list || !IsList(s, *list)) return;
    for (const auto& row : *list) {
      InteriorRow in{s.At(row),
                     s.Text(row, "id"),
                     s.Text(row, "name"),
                     s.Text(row, "what"),
                     s.Text(row, "place"),
                     s.Int(row, "sort", 0, 255),
                     s.Int(row, "price", 0, 255),
                     std::nullopt,
                     s.Text(row, "needs", false)};
      // The word 'start' leaves the unlock empty, which means available from the beginning.
      // Anything else must be a mission in the form Cat:N.
      if (auto unlock = s.Field(row, "unlock");
          unlock && !(unlock->IsScalar() && unlock->Scalar() == "start"))
        in.unlock = s.Mission(*unlock);
      // Takes the text up to the first space, or the whole text when there is none: 'hangs by the
      // door' gives 'hangs'. An empty place was already reported by Text and is not reported
      // again.
      auto first = in.place.substr(0, in.place.find(' '));
      if (!in.place.empty() && first != "stands" && first != "hangs" && first != "lies")
        s.Fault(row, fmt::format("place of '{}' must begin with stands, hangs or lies", in.id));
      box.interiors.push_back(std::move(in));
    }
    if (!t.boxes.emplace(int(cat), std::move(box)).second) s.Fault(s.Root(), "a second box for this cat");
  });
}

void ReadMissions(const fs::path& content, DesignTables& t, const Report& r) {
  Source s(content, "tables/missions.yaml", r);
  if (!s.Ok() || !IsMap(s, s.Root())) return;
  for (const auto& entry : s.Root()) {
    auto cat = s.Cat(entry.first);
    if (!cat || !IsList(s, entry.second)) continue;
    int sub = 0;
    for (const auto& row : entry.second) {
      // The mission's number is its position in the cat's list. It is advanced before the row's
      // form is tested, so a malformed row 1 is dropped but the row after it remains number 2.
      MissionRow m{s.At(row), MissionKey(*cat, zintra::MissionSubIndex(sub++)), {}};
      if (!row.IsSequence()) {
        s.Fault(row, "a mission is the list of interior ids it asks for");
        continue;
      }
      for (const auto& id : row) m.asks.push_back(id.IsScalar() ? id.Scalar() : "");
      t.missions.push_back(std::move(m));
    }
  }
  // The file may list the cats in any order; the sort gives the canonical order that MissionRow
  // users expect.
  std::sort(t.missions.begin(), t.missions.end(), [](const MissionRow& a, const MissionRow& b) {
    return a.key.ToCanonicalKey() < b.key.ToCanonicalKey();
  });
}

void ReadMainMissions(const fs::path& content, DesignTables& t, const Report& r) {
  Source s(content, "tables/main_missions.yaml", r);
  if (!s.Ok() || !IsList(s, s.Root())) return;
  for (const auto& row : s.Root())
    if (auto key = s.Mission(row)) t.mainMissions.push_back({s.At(row), *key});
}

void ReadChores(const fs::path& content, DesignTables& t, const Report& r) {
  Source s(content, "tables/chores.yaml", r);
  if (!s.Ok() || !IsList(s, s.Root())) return;
  // CollectThings has to stay at position 2 and CleanRoom at 0, because the chore checks compare
  // the type with those numbers.
  static const std::array<const char*, 3> kTypes = {"CleanRoom", "", "CollectThings"};
  for (const auto& row : s.Root()) {
    auto typeNode = s.Field(row, "type");
    auto type = typeNode ? s.Named(*typeNode, kTypes, "chore type") : std::nullopt;
    if (!type) continue;
    t.chores.push_back({s.At(row), *type, s.Int(row, "sub", 0, 255), s.Text(row, "icon"),
                        s.Texts(row, "prefabs"), s.Texts(row, "sprites")});
  }
}

zintra::SkinUnlockCondition SkinCondition(const Source& s, const YAML::Node& v) {
  using zintra::SkinUnlockConditionType;
  SkinUnlockConditionType type;
  // CatCount and PremiumCatEvent need an argument, so their bare names are turned away here and
  // reach the fault at the end.
  if (v.IsScalar() && zintra::SkinUnlockCondition::TryParseType(v.Scalar(), type) &&
      type != SkinUnlockConditionType::CatCount && type != SkinUnlockConditionType::PremiumCatEvent)
    return {type, 0};
  // The form with an argument is a map of exactly one pair: {CatCount: 5} gives the type CatCount
  // with 5. The range of 1 to 26 keeps the number within the byte it is cast to.
  if (v.IsMap() && v.size() == 1) {
    auto kind = v.begin()->first, arg = v.begin()->second;
    if (kind.Scalar() == "CatCount")
      return {SkinUnlockConditionType::CatCount, std::uint8_t(s.IntOf(arg, "CatCount", 1, 26))};
    if (kind.Scalar() == "PremiumCatEvent")
      if (auto cat = s.Cat(arg)) return {SkinUnlockConditionType::PremiumCatEvent, std::uint8_t(*cat)};
  }
  s.Fault(v, "unlock must be None, IAP, FriendInvite, {CatCount: n} or {PremiumCatEvent: Cat}");
  return {};
}

// Board skins when `board`, tower skins otherwise.
void ReadSkins(const Source& s, std::vector<SkinRow>& out, int maxPrice, bool board) {
  if (!s.Ok() || !IsList(s, s.Root())) return;
  for (const auto& row : s.Root()) {
    auto keyNode = s.Field(row, "key");
    if (!keyNode) continue;
    std::optional<int> key;
    zintra::TowerSkinKey tower;
    if (board)
      key = s.Named(*keyNode, zintra::NonogramSkinKeyUtils::Names(), "board skin");
    else if (keyNode->IsScalar() && zintra::TowerSkinKeyUtils::TryParse(keyNode->Scalar(), tower))
      key = int(tower);
    else
      s.Fault(*keyNode,
              fmt::format("unknown tower skin '{}'", keyNode->IsScalar() ? keyNode->Scalar() : "?"));
    // Without a key the row cannot be identified and is dropped; a bad unlock or price keeps the
    // row with a default.
    if (!key) continue;
    auto unlock = s.Field(row, "unlock");
    out.push_back({s.At(row), *key, unlock ? SkinCondition(s, *unlock) : zintra::SkinUnlockCondition{},
                   s.Int(row, "price", 0, maxPrice)});
  }
}

void ReadAchievements(const fs::path& content, DesignTables& t, const Report& r) {
  Source s(content, "tables/achievements.yaml", r);
  if (!s.Ok() || !IsList(s, s.Root())) return;
  for (const auto& row : s.Root()) {
    auto condNode = s.Field(row, "condition");
    auto cond = condNode
                    ? s.Named(*condNode, zintra::AchievementConditionUtils::Names(), "achievement condition")
                    : std::nullopt;
    if (!cond) continue;
    AchievementRow a{s.At(row), s.Int(row, "key", 0, 255), *cond, 0, s.Int(row, "sort", 0, 255),
                     {},        s.Text(row, "title")};
    if (row["arg"]) {
      // Condition 5 is the box interior count of the achievement check, the one condition whose
      // argument is written as a cat's name. Others take a plain number, and without an argument
      // the value stays 0.
      if (*cond == 5) {
        if (auto cat = s.Cat(row["arg"])) a.arg = int(*cat);
      } else {
        a.arg = s.IntOf(row["arg"], "arg", 0, 255);
      }
    }
    auto goals = s.Field(row, "goals");
    // Goals of any other length are left empty, which the achievement check skips over instead of
    // reporting them again.
    if (goals && goals->IsSequence() && (goals->size() == 3 || goals->size() == 5)) {
      for (const auto& g : *goals) a.goals.push_back(s.IntOf(g, "goal", 0, 65535));
    } else if (goals) {
      s.Fault(*goals, "goals must list three or five stages");
    }
    t.achievements.push_back(std::move(a));
  }
}

void ReadGifts(const fs::path& content, DesignTables& t, const Report& r) {
  Source s(content, "tables/gifts.yaml", r);
  if (!s.Ok() || !IsList(s, s.Root())) return;
  for (const auto& row : s.Root()) {
    GiftRow g{
        s.At(row), s.Int(row, "key", 0, 255), s.Int(row, "order", 0, 65535), s.Int(row, "tier", 0, 2), {},
        {},        s.Text(row, "name")};
    if (auto unlock = s.Field(row, "unlock"))
      if (auto key = s.Mission(*unlock)) g.unlock = *key;
    // Likes that are missing or no list leave the vector empty, which CheckSkinsGiftsChores
    // refuses.
    if (auto likes = s.Field(row, "likes"); likes && likes->IsSequence())
      for (const auto& c : *likes)
        if (auto cat = s.Cat(c)) g.likes.push_back(*cat);
    // The gift is kept even after a fault, because its key is checked against its position and a
    // dropped row would shift all the gifts below it.
    t.gifts.push_back(std::move(g));
  }
}

template <typename Row, typename F>
void ReadByCat(const Source& s, std::map<int, Row>& out, F&& read) {
  if (!s.Ok() || !IsMap(s, s.Root())) return;
  for (const auto& entry : s.Root()) {
    auto cat = s.Cat(entry.first);
    if (!cat) continue;
    Row row{};
    // Set before the callback runs, so that the callback can report faults at this row. The row is
    // stored even after such a fault, and CheckCounts does not also call it missing.
    row.at = s.At(entry.first);
    read(entry.second, row);
    if (!out.emplace(int(*cat), row).second) s.Fault(entry.first, "cat listed twice");
  }
}

void ReadCatBook(const fs::path& content, DesignTables& t, const Report& r) {
  // Without the folder the book stays empty, and CheckCounts reports the missing page of each cat.
  if (!fs::is_directory(content / "cats")) return;
  ForEachCatFile(content, "cats", r, [&](const Source& s, CatType cat) {
    CatBookEntry e{s.At(s.Root()), {}, {}, 0};
    if (auto name = s.Field(s.Root(), "name")) {
      e.nameEn = s.Text(*name, "en");
      e.nameZh = s.Text(*name, "zh-Hans");
    }
    // Called only for the fault that Field gives when a section is missing; the text itself is not
    // kept.
    for (const char* section : {"character", "look", "room", "diary", "theme"}) s.Field(s.Root(), section);
    if (auto missions = s.Field(s.Root(), "missions"); missions && IsList(s, *missions)) {
      // Only the number of stories is stored, for CheckCounts to compare with the cat's mission
      // count; titles and stories are read below just to report missing ones.
      e.missionStories = int(missions->size());
      for (const auto& m : *missions) {
        s.Text(m, "title");
        s.Text(m, "story");
        // A line of a story is one dialog panel: two rows of the panel at most.
        for (const char* key : {"story", "asks"})
          if (m.IsMap() && m[key] && m[key].IsScalar() && m[key].Scalar().size() > 120)
            s.Fault(m[key], fmt::format("'{}' is too long for two rows of a dialog", key));
      }
    }
    if (!t.catBook.emplace(int(cat), std::move(e)).second)
      s.Fault(s.Root(), "a second cat book entry for this cat");
  });
}

}  // namespace

// Each reader fills its own members of t and reads nothing another one wrote, so a failed file
// leaves only its own table empty. Expects a fresh t, since the lists are appended to.
void ReadDesignTables(const fs::path& content, DesignTables& t, const Report& r) {
  ReadCatUnlock(content, t, r);
  ReadColorSchemes(content, t, r);
  if (fs::is_directory(content / "tables/interiors")) ReadBoxes(content, t, r);
  ReadMissions(content, t, r);
  ReadMainMissions(content, t, r);
  ReadChores(content, t, r);
  // The temporary Source lives until the call returns, which is long enough because the rows hold
  // copies. Tower prices go up to 65535, board prices only to 255.
  ReadSkins(Source(content, "tables/tower_skins.yaml", r), t.towerSkins, 65535, false);
  ReadSkins(Source(content, "tables/board_skins.yaml", r), t.boardSkins, 255, true);
  ReadAchievements(content, t, r);
  ReadGifts(content, t, r);
  {
    Source s(content, "tables/premium_cat_events.yaml", r);
    // Set even if the file failed to load, in which case the line is 0.
    t.premiumEventsAt = s.At(s.Root());
    if (s.Ok() && IsList(s, s.Root())) t.premiumEvents = int(s.Root().size());
  }
  ReadByCat(Source(content, "tables/cat_diary.yaml", r), t.diary, [&](const YAML::Node& v, DiaryRow& row) {
    if (!v.IsSequence() || v.size() != 4)
      return r(row.at, "a diary lists four relationship steps, one a tag");
    for (std::size_t i = 0; i < 4; ++i)
      if (!zintra::RelationshipUtils::TryParse(v[i].IsScalar() ? v[i].Scalar() : "", row.tagUnlock[i]))
        r(row.at, fmt::format("unknown relationship step '{}'", v[i].IsScalar() ? v[i].Scalar() : "?"));
  });
  static const std::array<const char*, 2> kTreasure = {"MissionCompleteAll", "InteriorCollectAll"};
  // Named instead of passed as a temporary, because the callback uses it again to match the
  // condition names.
  Source treasures(content, "tables/treasure_unlock.yaml", r);
  ReadByCat(treasures, t.treasureUnlock, [&](const YAML::Node& v, TreasureRow& row) {
    if (auto c = treasures.Named(v, kTreasure, "treasure condition")) row.condition = *c;
  });
  ReadCatBook(content, t, r);
}

}  // namespace bake::tables
