// Stand-in for the back key: a stack of receivers asked from the top when the back key goes down.
#include <algorithm>
#include <vector>

#include "app/project_services.h"
#include "engine/input/input.h"

namespace zintra {

namespace {

class PendingBackKeys final : public BackKeyDispatcher, public std::enable_shared_from_this<PendingBackKeys> {
 public:
  eng::Scope Push(Delegate receiver) override {
    const int id = ++_next;
    _receivers.push_back({id, std::move(receiver)});
    return eng::Scope([self = weak_from_this(), id] {
      if (auto keys = self.lock())
        std::erase_if(keys->_receivers, [id](const Entry& e) { return e.id == id; });
    });
  }

  void Tick() {
    auto* input = eng::Input::Current();
    if (!input || !input->KeyWentDown(eng::Key::Back)) return;
    auto receivers = _receivers;  // a receiver may close itself
    for (auto it = receivers.rbegin(); it != receivers.rend(); ++it)
      if (it->receiver()) return;
  }

 private:
  struct Entry {
    int id;
    Delegate receiver;
  };
  std::vector<Entry> _receivers;
  int _next = 0;
};

}  // namespace

std::shared_ptr<BackKeyDispatcher> MakePendingBackKeys(std::function<void()>& tick) {
  auto keys = std::make_shared<PendingBackKeys>();
  tick = [weak = std::weak_ptr<PendingBackKeys>(keys)] {
    if (auto k = weak.lock()) k->Tick();
  };
  return keys;
}

std::shared_ptr<BackKeyDispatcher> BackKeyDispatcher::Project() {
  return Bound().backKeys;
}

}  // namespace zintra
