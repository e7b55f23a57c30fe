// One text system for every benchmark that shows text (a text made alive registers with the current
// one), its fonts from the packaged data, and a screen's worth of sample lines.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text.h"
#include "engine/text/text_system.h"
#include "lib/asset_loader/catalog_source.h"
#include "lib/asset_loader/vantor.h"

namespace bench {

inline eng::TextSystem& SharedTextSystem() {
  static eng::TextSystem* system = [] {
    const char* data = std::getenv("ZINTRA_DATA");
    static eng::Scope install = vantor::Vantor::Install(data ? data : "build/data");
    auto* s = new eng::TextSystem(vantor::MakeCatalogSource());
    s->AddStyle("Interface", {{"Nunito_800ExtraBold.ttf"}, {"NotoSansCJK-Bold.ttc", 2}});
    return s;
  }();
  return *system;
}

// Captions, buttons and dialog lines of a tower screen, in English and Chinese, with some tags.
inline std::string SampleLine(int i) {
  static const char* kLines[] = {
      "Play",
      "Level <b>12</b> cleared!",
      "Mochi wants a soft cushion for the window seat.",
      "<color=#F4846F>-50</color> gold",
      "猫咪住在纸箱塔里。",
      "每只猫都有自己的房间，也喜欢晒太阳。",
      "Settings",
      "The tower grew a new floor. Who will move in?",
  };
  return fmt::format("{} {}", kLines[i % 8], i);
}

// Sample line i as a live text under `canvas`, in a box of two columns of rows down the canvas.
inline eng::Text& AddSampleText(eng::Object& canvas, int i) {
  auto object = eng::Object::Create(fmt::format("Text{}", i), true);
  auto& rect = static_cast<eng::RectTransform&>(object->GetTransform());
  rect.SetSize({500, 120});
  rect.anchoredPosition = {static_cast<float>((i % 2) * 540 - 270),
                           static_cast<float>((i / 2) % 48 * 40 - 940)};
  rect.SetDirty();
  auto& text = object->Add<eng::Text>();
  text.SetValue(SampleLine(i));
  object->SetParent(&canvas);
  return text;
}

}  // namespace bench
