#include "engine/device/share_sheet.h"

#include "engine/core/log.h"
#include "engine/io/file_io.h"

namespace eng {

void FolderShareSheet::Share(ShareItem item) {
  // Only the last part of the name is used, so a name cannot place the file elsewhere.
  auto name = std::filesystem::path(item.fileName).filename();
  if (name.empty() || name == "." || name == "..") name = "Zintra_Share";
  try {
    if (!item.bytes.empty()) WriteFileAtomic(_folder / name, item.bytes);
    if (!item.text.empty() || !item.subject.empty()) {
      auto textFile = _folder / name;
      textFile.replace_extension(".txt");
      WriteFileAtomic(textFile, item.subject.empty() ? item.text : item.subject + "\n\n" + item.text);
    }
  } catch (const FileError& e) {
    LogWarning("share: {}", e.what());
    return;
  }
  LogInfo("share: {} written to {}", name.string(), _folder.string());
  if (_announce) _announce(_folder);
}

}  // namespace eng
