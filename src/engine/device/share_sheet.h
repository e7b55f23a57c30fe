// The share sheet. A desktop has none, so the shared picture is written into a folder and a toast
// tells the player which one.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct ShareItem {
  std::string fileName;  // "Zintra_Nonogram_7.png"; a text-only share may leave it empty
  std::string bytes;     // the picture
  std::string subject, text;
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void Share(ShareItem item) = 0;
};

class FolderShareSheet : public ShareSheet {
 public:
  using Announce = std::function<void(const std::filesystem::path& folder)>;
  FolderShareSheet(std::filesystem::path folder, Announce announce)
      : _folder(std::move(folder)), _announce(std::move(announce)) {}
  // Writes the picture (and the text, when there is one, beside it as .txt), then announces the folder.
  void Share(ShareItem item) override;

 private:
  std::filesystem::path _folder;
  Announce _announce;
};

class RecordingShareSheet : public ShareSheet {
 public:
  void Share(ShareItem item) override { shared.push_back(std::move(item)); }
  std::vector<ShareItem> shared;
};

}  // namespace eng
