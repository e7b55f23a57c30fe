// The tables stage: reads the design tables and the cat book, refuses a broken rule with its file
// and line, and packs the tables for the game only when nothing was refused.
#include "bake/stage.h"
#include "bake/tables/table_reader.h"
#include "bake/tables/table_writer.h"

namespace bake::tables {
namespace {

class TablesStage final : public Stage {
 public:
  std::string_view Name() const override { return "tables"; }
  int Order() const override { return 20; }

  void Run(Context& context) override {
    DesignTables tables;
    std::size_t before = context.Faults().size();
    Report report = [&](const Where& at, const std::string& message) {
      context.Refuse(at.file, at.line, message);
    };
    ReadDesignTables(context.content, tables, report);
    if (context.Faults().size() != before) return;  // rows that failed to read would only add echoes
    CheckDesignTables(tables, report);
    if (context.Faults().size() != before) return;
    context.Write("Resources/TableContainer.bytes", PackTableContainer(tables));
    context.Write("Resources/CatDiaryTable.bytes", PackCatDiary(tables));
    context.Write("Resources/TreasureUnlockTable.bytes", PackTreasureUnlock(tables));
  }
};

RegisterStage<TablesStage> registered;

}  // namespace
}  // namespace bake::tables
