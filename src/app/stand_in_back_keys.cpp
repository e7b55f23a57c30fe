// Stand-in for the back key: a stack of receivers asked from the top when the back key goes down.
#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "lib/container/kernel.h"
#include "modules/framework/back_key_dispatcher.h"

namespace zintra {

namespace {

// Must be owned by a shared_ptr: Push hands out scopes that hold a weak pointer to this object,
// and without an owner that pointer would be empty and releasing would remove nothing.
class PendingBackKeys final : public BackKeyDispatcher,
                              public wirra::ITickable,
                              public std::enable_shared_from_this<PendingBackKeys> {
 public:
  explicit PendingBackKeys(eng::Input& input) : _input(input) {}
  static void DescribeService(wirra::ServiceBuilder<PendingBackKeys>& s) {
    s.Implements<BackKeyDispatcher, wirra::ITickable>().Constructor<eng::Input&>();
  }

  eng::Scope Push(Delegate receiver) override {
    const int id = ++_next;
    _receivers.push_back({id, std::move(receiver)});
    // Removes by id rather than by position, so receivers may be released in any order. A scope
    // that outlives the dispatcher finds the weak pointer expired and does nothing.
    return eng::Scope([self = weak_from_this(), id] {
      if (auto keys = self.lock())
        std::erase_if(keys->_receivers, [id](const Entry& e) { return e.id == id; });
    });
  }

  void Tick() override {
    if (!_input.KeyWentDown(eng::Key::Back)) return;
    // Walking a copy also means that a Push or a release made inside a receiver counts from the
    // next press.
    auto receivers = _receivers;  // a receiver may close itself
    // With A pushed before B, B is asked first: true ends the press there, false passes it to A.
    for (auto it = receivers.rbegin(); it != receivers.rend(); ++it)
      if (it->receiver()) return;
  }

 private:
  struct Entry {
    int id;
    Delegate receiver;
  };
  eng::Input& _input;
  std::vector<Entry> _receivers;
  int _next = 0;
};

// Ticked by the project's kernel.
const wirra::RegisterInstaller standIn{"project", "back keys stand-in",
                                       [](wirra::Container& c) { c.BindInterfacesTo<PendingBackKeys>(); },
                                       wirra::Priority::StandIn};

}  // namespace

}  // namespace zintra
