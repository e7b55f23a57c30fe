// Reads the design tables and the cat book from content/ (YAML), refusing malformed rows with the
// file and line. The bake stage and the economy simulation read through this one reader.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "bake/tables/design_tables.h"

namespace bake::tables {

using Report = std::function<void(const Where& at, const std::string& message)>;

// Fills tables with every row that could be read; each fault goes to report.
void ReadDesignTables(const std::filesystem::path& content, DesignTables& tables, const Report& report);

// The rules that tie the tables together and to the game's fixed counts.
void CheckDesignTables(const DesignTables& tables, const Report& report);

// Names used by the sources that the vocabulary does not yet spell.
extern const std::array<const char*, 8> kColorKeyNames;

}  // namespace bake::tables
