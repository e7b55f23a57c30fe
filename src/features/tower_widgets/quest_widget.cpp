#include "features/tower_widgets/quest_widget.h"

#include "engine/render/sprite_field.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_image.h"
#include "modules/game_services/transaction_notifier.h"

namespace zintra {

namespace {
const eng::RegisterType<QuestWidget> registered;

// The commands after which a line's quest may have changed.
constexpr CommandType kFollowed[] = {CommandType::MissionStart,
                                     CommandType::MissionComplete,
                                     CommandType::CatAdd,
                                     CommandType::TotemStateSetCatInProgress,
                                     CommandType::TotemStateChangeCatToHappy,
                                     CommandType::TreasureAdd};
}  // namespace

void QuestWidget::Describe(eng::TypeBuilder<QuestWidget>& t) {
  t.Base<eng::Component>().InjectOptional<&QuestWidget::_notifier>("notifier");
}

std::string_view QuestWidget::IconOf(QuestType type) {
  switch (type) {
    case QuestType::MissionAccept:
      return "hud/icon_accept";
    case QuestType::MissionComplete:
      return "hud/icon_mission";
    case QuestType::NewCat:
      return "hud/icon_newcat";
    case QuestType::Totem:
      return "hud/icon_totem";
    case QuestType::Treasure:
      return "hud/icon_treasure";
  }
  return "hud/icon_mission";
}

void QuestWidget::Init(QuestLineType line, std::shared_ptr<IQuestProvider> provider) {
  _line = line;
  _provider = std::move(provider);
}

void QuestWidget::Start() {
  if (eng::Object* action = GetObject().Find("Action"))
    if (auto* button = action->Get<eng::Button>()) _click = button->clicked.Connect([this] { OnAction(); });
  if (_notifier && _provider)
    for (CommandType type : kFollowed)
      _notifier->SubscribeCommand(this, type, [this](const Command&) { UpdateQuest(); });
  UpdateQuest();
}

void QuestWidget::OnDestroy() {
  if (_notifier && _provider)
    for (CommandType type : kFollowed) _notifier->UnsubscribeCommand(this, type);
}

void QuestWidget::UpdateQuest() {
  eng::Object* slot = GetObject().Parent();
  QuestKey quest;
  if (!_provider || !_provider->TryGetCurrentQuest(quest)) {
    _quest.reset();
    if (slot) slot->SetActive(false);
    return;
  }
  if (slot) slot->SetActive(true);
  Show(quest);
}

void QuestWidget::Show(const QuestKey& quest) {
  _quest = quest;
  if (eng::Object* icon = GetObject().Find("Action/Icon"))
    if (auto* image = icon->Get<eng::SpriteImage>())
      if (auto* sprites = eng::SharedSprites())
        if (auto sprite = sprites->Find(std::string(IconOf(quest.Type)))) image->SetSprite(sprite);
  const auto progress = _provider->Progress(quest);
  if (eng::Object* text = GetObject().Find("Action/Progress")) {
    text->SetActive(progress.has_value());
    if (progress)
      if (auto* t = text->Get<eng::Text>())
        t->SetValue(std::to_string(progress->first) + " / " + std::to_string(progress->second));
  }
  if (eng::Object* fulfil = GetObject().Find("Action/Fulfil"))
    fulfil->SetActive(progress && progress->first >= progress->second);
}

void QuestWidget::OnAction() {
  if (eng::Object* bubble = GetObject().Find("MessageBubble")) bubble->SetActive(false);
  if (_provider && _quest) _provider->Act(*_quest);
}

}  // namespace zintra
