/*
 * Compiles small YAML templates with TemplateCompiler and checks either the objects built from the
 * bytes or the faults reported. Tests that need fixtures write them through Folder, collect
 * complaints in Faults and use the Gadget component, whose fields cover the kinds of value the
 * compiler checks. Good templates go from Compile through eng::Templates::BuildFrom, and some on
 * to eng::Place, where injection and waking happen. Broken ones must give empty bytes and a fault
 * with file and line. The last test drives the registered templates stage over several bakes that
 * share one cache folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "bake/stage.h"
#include "bake/templates/template_compiler.h"
#include "engine/render/sprite_field.h"
#include "engine/scene/loop.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "temp_dir.h"

namespace bake {
namespace {

enum class Mood { Calm, Wild };
// Registered at namespace scope, so the names are known before a test runs. The fault for an
// unknown enumerator lists them as "Calm, Wild".
const eng::RegisterEnum<Mood> moods({{"Calm", Mood::Calm}, {"Wild", Mood::Wild}});

// The id of 7 differs from both other values serviceAtAwake can take, so seeing it proves that
// this object was there.
struct Service {
  int id = 7;
};

// A component with one field of every kind the checks look at.
class Gadget final : public eng::Component {
 public:
  // The marks decide what the bake checks: Required refuses an empty reference, TextKey and
  // AssetAddress have the string looked up as a known name. The service is bound with Inject and
  // not Field, as it is handed over by the injector given to Place and not written in YAML.
  static void Describe(eng::TypeBuilder<Gadget>& t) {
    t.Base<eng::Component>()
        .Field<&Gadget::target>("target", eng::Required)
        .Field<&Gadget::peer>("peer")
        .Field<&Gadget::mood>("mood")
        .Field<&Gadget::count>("count")
        .Field<&Gadget::size>("size")
        .Field<&Gadget::label>("label", eng::TextKey)
        .Field<&Gadget::sprite>("sprite", eng::AssetAddress)
        .Field<&Gadget::picture>("picture")
        .Inject<&Gadget::service>("service");
  }
  // Notes what was there at the moment of waking: 7 with the service injected, -1 without it, and
  // still 0 if Awake has not run. A later look at service alone could not tell whether injection
  // came first.
  void Awake() override { serviceAtAwake = service ? service->id : -1; }

  eng::Ref<eng::Object> target;
  eng::Ref<Gadget> peer;
  Mood mood = Mood::Calm;
  int count = 0;
  float size = 0;
  std::string label, sprite;
  // Its type alone makes the bake look the name up as a sprite, while the plain string above needs
  // the AssetAddress mark.
  eng::SpritePtr picture;
  std::shared_ptr<Service> service;
  int serviceAtAwake = 0;
};
const eng::RegisterType<Gadget> registered;

// Writes a set of fixture files, given as relative path and text, under a temporary folder. It has
// no destructor that clears up, so the files stay after the test.
struct Folder {
  std::filesystem::path dir;
  explicit Folder(const std::string& name, const std::map<std::string, std::string>& files)
      : dir(eng::testing::FreshTempDir(name)) {
    for (auto& [path, text] : files) {
      // An ofstream does not create folders, so a path such as common/button.yaml needs its parent
      // made first.
      std::filesystem::create_directories((dir / path).parent_path());
      std::ofstream(dir / path) << text;
    }
  }
};

// Collects what the compiler complains about. The sink keeps a pointer to this object, so it must
// be declared before the compiler and must not move while the compiler can still report.
struct Faults {
  std::vector<std::string> lines;
  TemplateCompiler::FaultSink Sink() {
    return [this](const std::string& file, int line, const std::string& message) {
      // Only the file's name is kept, not its folder, so an expected text such as "t.yaml:5: ..."
      // holds wherever the temporary folder lies.
      lines.push_back(fs::path(file).filename().string() + ":" + std::to_string(line) + ": " + message);
    };
  }
  std::string All() const {
    std::string s;
    for (auto& l : lines) s += l + "\n";
    return s;
  }
};

// Known names of the fixtures: "greeting" is the one text key, "ui/panel" the one sprite.
bool KnownName(std::string_view kind, const std::string& name) {
  // Kinds other than "text key" share the second answer, so an asset address and a sprite are both
  // checked against "ui/panel".
  return kind == "text key" ? name == "greeting" : name == "ui/panel";
}

TEST(Templates, TheTitleButtonBakesAndWakesUnderAParent) {
  Faults faults;
  TemplateCompiler compiler(fs::path(ZINTRA_CONTENT_DIR) / "templates", faults.Sink());
  std::string bytes = compiler.Compile("title/sync_progress_button");
  ASSERT_FALSE(bytes.empty()) << faults.All();
  // A second compiler shares no state with the first, so equal bytes come from the content alone
  // and not from something remembered.
  EXPECT_EQ(TemplateCompiler(fs::path(ZINTRA_CONTENT_DIR) / "templates", faults.Sink())
                .Compile("title/sync_progress_button"),
            bytes)
      << "the same content bakes to the same bytes";

  eng::Loop loop;
  auto& canvas = loop.CreateScene("Title").CreateObject("Canvas", nullptr, true);
  auto tree = eng::Templates::BuildFrom(bytes, "title/sync_progress_button");
  // Placing with Active wakes the tree, and the button's hiding of itself, checked below, depends
  // on that. The injector is left empty.
  auto& placed = eng::Place(tree, &canvas, nullptr, {}, eng::Activation::Active);
  EXPECT_EQ(placed.Path(), "Canvas/SyncProgressButton");
  auto& rect = static_cast<eng::RectTransform&>(placed.GetTransform());
  EXPECT_EQ(rect.anchoredPosition, glm::vec2(-40, -40));
  ASSERT_NE(placed.Find("Button"), nullptr);
  EXPECT_FALSE(placed.Find("Button")->ActiveSelf()) << "the button hides itself when it wakes";
}

TEST(Templates, EveryAuthoredTemplateBakes) {
  Faults faults;
  TemplateCompiler compiler(fs::path(ZINTRA_CONTENT_DIR) / "templates", faults.Sink());
  // The bytes are dropped because faults reach the sink anyway; going on after a bad template lets
  // one run name them all.
  for (auto& address : compiler.Addresses()) compiler.Compile(address);
  EXPECT_TRUE(faults.lines.empty()) << faults.All();
}

// The screen includes a button and changes it from outside. Theme night inherits default and
// replaces big, so $big in the button becomes 9 and not 3. Paths written in the button start at
// the button's root, so its "Label" is "Ok/Label" on the screen, while the override's "Side"
// starts at the screen's root.
TEST(Templates, IncludesOverridesThemesAndReferencesComeThroughToTheObjects) {
  Folder folder(
      "good",
      {{"theme.yaml", "default:\n  coral: \"#F4846F\"\n  big: 3\nnight:\n  inherits: default\n  big: 9\n"},
       {"common/button.yaml",
        "rect: {sizeDelta: [100, 50]}\n"
        "components:\n"
        "  - {type: Gadget, target: Label, count: $big, label: greeting}\n"
        "children:\n"
        "  - name: Label\n"},
       {"screen.yaml",
        "theme: night\n"
        "rect: {}\n"
        "components:\n"
        "  - {type: Gadget, target: Ok/Label, peer: Ok, sprite: ui/panel, mood: Wild}\n"
        "children:\n"
        "  - include: common/button\n"
        "    name: Ok\n"
        "    rect: {anchoredPosition: [5, 6]}\n"
        "    overrides:\n"
        "      .:Gadget: {size: 2.5, peer: Side}\n"
        "      Label: {active: false}\n"
        "  - name: Side\n"
        "    components: [{type: Gadget, target: .}]\n"}});
  Faults faults;
  TemplateCompiler compiler(folder.dir, faults.Sink(), KnownName);
  std::string bytes = compiler.Compile("screen");
  ASSERT_FALSE(bytes.empty()) << faults.All();

  eng::Loop loop;
  auto& scene = loop.CreateScene("S");
  auto service = std::make_shared<Service>();
  int injected = 0;
  auto& root = eng::Place(
      eng::Templates::BuildFrom(bytes, "screen"), nullptr, &scene,
      [&](eng::Component& c) {
        ++injected;
        // The cast relies on Gadget being the one component type with an injected field in these
        // files.
        static_cast<Gadget&>(c).service = service;
      },
      eng::Activation::Active);
  // The three are the screen's own gadget, the one that comes with the included button and the one
  // on Side.
  EXPECT_EQ(injected, 3) << "every gadget is listed for injection";
  auto* top = root.Get<Gadget>();
  auto* ok = root.Find("Ok");
  ASSERT_TRUE(top && ok);
  auto* inner = ok->Get<Gadget>();
  ASSERT_TRUE(inner);
  EXPECT_EQ(top->serviceAtAwake, 7) << "injection comes before Awake";
  EXPECT_EQ(top->target.Get(), root.Find("Ok/Label"));
  // The YAML names the object "Ok", but the field is a reference to a Gadget, so it resolves to
  // the Gadget on that object.
  EXPECT_EQ(top->peer.Get(), inner);
  EXPECT_EQ(top->mood, Mood::Wild);
  EXPECT_EQ(inner->target.Get(), root.Find("Ok/Label")) << "an included template's paths are from its root";
  EXPECT_EQ(inner->count, 9) << "the includer's theme, inherited values replaced";
  EXPECT_FLOAT_EQ(inner->size, 2.5f);
  EXPECT_EQ(inner->peer.Get(), root.Find("Side")->Get<Gadget>()) << "an override's paths are the includer's";
  EXPECT_FALSE(root.Find("Ok/Label")->ActiveSelf());
  auto& okRect = static_cast<eng::RectTransform&>(ok->GetTransform());
  // The position comes from the includer and the size below from the button's own file. A rect
  // that replaced the other whole would lose the 100 by 50.
  EXPECT_EQ(okRect.anchoredPosition, glm::vec2(5, 6));
  EXPECT_EQ(okRect.sizeDelta, glm::vec2(100, 50)) << "rect: merges field by field";
}

// Paths inside a template included by an included template are from that innermost root, and an
// override two levels up reaches down through both.
TEST(Templates, NestedIncludesKeepTheirReferencesAndTakeOverridesFromAbove) {
  // The outer file reaches "Button" inside middle, which is itself the root of inner. The path
  // "Button:Gadget" names a component on that object, and "Button/Label" an object below it.
  Folder folder("nested", {{"inner.yaml",
                            "components:\n  - {type: Gadget, target: Label}\nchildren:\n  - name: Label\n"},
                           {"middle.yaml", "children:\n  - include: inner\n    name: Button\n"},
                           {"outer.yaml",
                            "rect: {}\n"
                            "children:\n"
                            "  - include: middle\n"
                            "    name: Dialog\n"
                            "    overrides:\n"
                            "      Button:Gadget: {count: 4}\n"
                            "      Button/Label: {active: false}\n"}});
  Faults faults;
  TemplateCompiler compiler(folder.dir, faults.Sink(), KnownName);
  std::string bytes = compiler.Compile("outer");
  ASSERT_FALSE(bytes.empty()) << faults.All();
  auto root = eng::Templates::BuildFrom(bytes, "outer");
  auto* button = root->Find("Dialog/Button");
  ASSERT_TRUE(button && button->Get<Gadget>());
  // The inner file says only "Label". Two includes further up the same reference must land on
  // Dialog/Button/Label.
  EXPECT_EQ(button->Get<Gadget>()->target.Get(), root->Find("Dialog/Button/Label"));
  EXPECT_EQ(button->Get<Gadget>()->count, 4);
  EXPECT_FALSE(root->Find("Dialog/Button/Label")->ActiveSelf());
}

TEST(Templates, TheBakeRefusesBrokenTemplatesNamingFileAndLine) {
  const std::string ok = "rect: {}\ncomponents:\n  - type: Gadget\n    target: .\n";
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;  // the template under test is "t"
    const char* fault;                         // "file:line: part of the message"
  } cases[] = {
      {"unknown component",
       {{"t.yaml", "components:\n  - type: Gizmo\n"}},
       "t.yaml:2: unknown component type \"Gizmo\""},
      {"unknown key of an object",
       {{"t.yaml", "name: T\ncolour: red\n"}},
       "t.yaml:2: unknown key \"colour\" of an object"},
      {"unknown field", {{"t.yaml", ok + "    colour: 3\n"}}, "t.yaml:5: unknown field \"colour\" of Gadget"},
      {"wrong field type", {{"t.yaml", ok + "    count: many\n"}}, "t.yaml:5: expected a number"},
      {"unknown enumerator",
       {{"t.yaml", ok + "    mood: Grumpy\n"}},
       "t.yaml:5: unknown enumerator \"Grumpy\" (known: Calm, Wild)"},
      {"unknown text key",
       {{"t.yaml", ok + "    label: farewell\n"}},
       "t.yaml:5: unknown text key \"farewell\""},
      {"unknown asset",
       {{"t.yaml", ok + "    sprite: ui/nothing\n"}},
       "t.yaml:5: unknown asset address \"ui/nothing\""},
      {"unknown sprite",
       {{"t.yaml", ok + "    picture: ui/nothing\n"}},
       "t.yaml:5: unknown sprite \"ui/nothing\""},
      {"required reference left out",
       {{"t.yaml", "components:\n  - type: Gadget\n    count: 1\n"}},
       "t.yaml:2: the required field \"target\" of Gadget is empty"},
      {"required reference left empty",
       {{"t.yaml", "components:\n  - type: Gadget\n    target: ~\n"}},
       "t.yaml:3: the required field \"target\" of Gadget is empty"},
      {"reference to nothing",
       {{"t.yaml", "components:\n  - type: Gadget\n    target: Nope\n"}},
       "t.yaml:3: the reference \"Nope\" does not resolve"},
      {"reference of the wrong type",
       {{"t.yaml", ok + "    peer: .:RectTransform\n"}},
       "t.yaml:5: the reference \".:RectTransform\" points at a RectTransform"},
      {"include cycle",
       {{"t.yaml", "children:\n  - include: a\n"},
        {"a.yaml", "children:\n  - include: b\n"},
        {"b.yaml", "children:\n  - include: a\n"}},
       "b.yaml:2: include cycle: a -> b -> a"},
      {"unknown include",
       {{"t.yaml", "children:\n  - include: nowhere\n"}},
       "t.yaml:2: there is no template \"nowhere\""},
      {"unknown override path",
       {{"t.yaml", "children:\n  - include: a\n    overrides:\n      Missing: {active: false}\n"},
        {"a.yaml", "name: A\n"}},
       "t.yaml:4: the override \"Missing\""},
      {"unknown theme value",
       {{"theme.yaml", "default:\n  big: 3\n"}, {"t.yaml", ok + "    count: $huge\n"}},
       "t.yaml:5: unknown theme value $huge"},
      {"not YAML", {{"t.yaml", "a: [1\n"}}, "t.yaml:"},
  };
  for (auto& c : cases) {
    Folder folder("bad", c.files);
    Faults faults;
    TemplateCompiler compiler(folder.dir, faults.Sink(), KnownName);
    // Compile answers a refused template with empty bytes, so no half-made package can be taken
    // for a good one.
    EXPECT_TRUE(compiler.Compile("t").empty()) << c.what;
    ASSERT_FALSE(faults.lines.empty()) << c.what;
    // The fault is looked for among all that were reported, as one mistake may bring more than
    // one.
    EXPECT_NE(faults.All().find(c.fault), std::string::npos) << c.what << ":\n" << faults.All();
  }
}

// Finds the stage by its registered name and runs it alone, without the stages that would come
// before it. The function returns void because FAIL needs that.
void RunTemplatesStage(Context& context) {
  for (auto make : Stages()) {
    auto stage = make();
    if (stage->Name() == "templates") return stage->Run(context);
  }
  FAIL() << "no templates stage";
}

// Follows two output folders through one cache: a full bake, a change with a deletion, a lost
// output, and a folder that was left behind. Each step builds on the files the one before it left,
// so their order matters.
TEST(Templates, TheStageBakesWhatChangedAndDropsWhatWentAway) {
  Folder content("stage", {{"templates/a.yaml", "name: A\n"}, {"templates/b/c.yaml", "name: C\n"}});
  auto dir = content.dir;
  // Each bake gets a new Context, so whatever one bake knows of an earlier one has to come from
  // the folders on disk.
  auto bake = [&](const fs::path& out) {
    Context context(dir, out, dir / "cache", dir / "packs");
    RunTemplatesStage(context);
    EXPECT_TRUE(context.Faults().empty());
  };
  bake(dir / "out");
  const fs::path a = dir / "out/aa/templates/a.flex", c = dir / "out/aa/templates/b/c.flex";
  ASSERT_TRUE(fs::exists(a) && fs::exists(c));
  // The cache already holds the first bake, yet this folder is new and must still be filled.
  bake(dir / "again");
  EXPECT_EQ(ReadFile(dir / "again/aa/templates/a.flex"), ReadFile(a)) << "the same bytes every time";

  std::string before = ReadFile(a);
  // Both edits come before one bake, so that bake has to remake one package and remove the other.
  std::ofstream(dir / "templates/a.yaml") << "name: A\nactive: false\n";
  fs::remove(dir / "templates/b/c.yaml");
  bake(dir / "out");
  EXPECT_NE(ReadFile(a), before) << "a changed template is baked again";
  EXPECT_FALSE(fs::exists(c)) << "a deleted template's package goes too";

  // The source is unchanged here, so comparing sources with the cache would not be enough: the
  // stage must also notice that the output is gone.
  fs::remove(a);
  bake(dir / "out");
  EXPECT_TRUE(fs::exists(a)) << "an output lost since the last bake is made again";
  // This folder still has the package from before the edit, while the cache was brought up to date
  // through the other folder. A stage that trusted the cache alone would leave the old bytes here.
  bake(dir / "again");
  EXPECT_EQ(ReadFile(dir / "again/aa/templates/a.flex"), ReadFile(a))
      << "another output folder with an older bake is brought up to date";
}

}  // namespace
}  // namespace bake
