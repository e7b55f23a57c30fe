// What is on screen: shot, texts.
#include <memory>

#include "drive/command.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"

namespace zintra::drive {
namespace {

// Turns UTF-16 into UTF-8 for the JSON answer. A high and a low surrogate join into one code point
// before encoding: D83D DE00 becomes U+1F600 and is written as F0 9F 98 80. A unit below 0x800
// such as U+00E9 takes two bytes, C3 A9.
std::string Utf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // The length is tested before the next unit is read. The step inside the sum below consumes
    // the low half, so the loop does not encode it again.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Draws one frame, whether or not drawing is on, and keeps it.
void Shot(Call& call) {
  auto& loop = call.app.GetLoop();
  bool drawing = loop.Drawing();
  // Read inside the frame, before it is shown: a shown frame's buffer holds no sure picture.
  auto picture = std::make_shared<eng::Image>();
  // The callback shares ownership of the picture, so it stays valid even if the capture is still
  // waiting when Shot returns.
  call.app.GetDrawPass().CaptureNextFrame([picture](const eng::Image& i) { *picture = i; });
  loop.SetDrawing(true);
  call.Step(1);
  loop.SetDrawing(drawing);
  // The width stays 0 when the capture never ran, for example because a requested quit kept Step
  // from running a frame. The drawing setting has been put back before this throws.
  if (picture->width == 0) throw std::runtime_error("no frame was drawn");
  eng::SavePng(*picture, std::string(call.Arg(0)));
}

// Leaves out what a player could not read: texts that are inactive, empty or fully faded. No frame
// is run, so the list tells the state after the last step.
void Texts(Call& call) {
  auto list = eng::Json::Array();
  for (const eng::Text* text : call.app.GetTexts().Texts()) {
    if (!text->IsActiveAndEnabled() || text->Value().empty()) continue;
    if (eng::CanvasGroup::AlphaOf(text->GetObject()) <= 0) continue;  // faded out by its group
    auto entry = eng::Json::Object();
    entry.Set("path", text->GetObject().Path());
    entry.Set("text", Utf8(text->Layout().plain));
    entry.Set("overflows", text->Overflows());
    list.Push(std::move(entry));
  }
  call.answer.Set("texts", std::move(list));
}

RegisterCommand shot{"shot", "shot FILE", 1, 1, Shot};
RegisterCommand texts{"texts", "texts", 0, 0, Texts};

}  // namespace
}  // namespace zintra::drive
