/*
 * Checks that Taptic turns each feedback type into at most one motor call, and that its switch
 * silences every route and outlives the instance. A recording motor takes the place of the device
 * and writes its calls down as text, which the tests compare.
 */
#include <gtest/gtest.h>

#include "engine/io/pref_store.h"
#include "lib/ui_canvas_kit/feedback/taptic.h"

namespace zintra::test {
namespace {

class CountingMotor final : public HapticMotor {
 public:
  void Impact(ImpactFeedback kind) override { calls.push_back("impact " + std::to_string(int(kind))); }
  void Notification(NotificationFeedback kind) override {
    calls.push_back("notification " + std::to_string(int(kind)));
  }
  void Selection() override { calls.push_back("selection"); }
  // Calls are expected to arrive even so: Taptic does not hold them back on this answer.
  bool Supported() const override { return false; }
  std::vector<std::string> calls;
};

TEST(Taptic, EachKindReachesTheMotorOnceAndNothingWhileSwitchedOff) {
  auto motor = std::make_shared<CountingMotor>();
  std::shared_ptr<eng::PrefStore> prefs = eng::MakeMemoryPrefStore();
  Taptic taptic(motor, prefs);
  ASSERT_TRUE(taptic.Enabled()) << "on unless the player turned it off";
  // Type 0 reaches no motor method, which the null marks. Types 1 to 3 become impacts 0 to 2, and
  // 4 to 6 become notifications 0 to 2.
  const std::pair<int, const char*> table[] = {
      {0, nullptr},          {1, "impact 0"},       {2, "impact 1"},  {3, "impact 2"}, {4, "notification 0"},
      {5, "notification 1"}, {6, "notification 2"}, {7, "selection"}, {9, "selection"}};
  for (auto [type, expected] : table) {
    SCOPED_TRACE(type);
    motor->calls.clear();
    taptic.Play(TapticFeedbackType(type));
    if (expected)
      EXPECT_EQ(motor->calls, std::vector<std::string>{expected});
    else
      EXPECT_TRUE(motor->calls.empty());
  }
  taptic.SetEnabled(false);
  motor->calls.clear();
  taptic.Play(TapticFeedbackType::Heavy);
  taptic.Impact(ImpactFeedback::Light);
  taptic.Notification(NotificationFeedback::Error);
  taptic.Selection();
  EXPECT_TRUE(motor->calls.empty());
  // A second Taptic over the same store must start switched off.
  EXPECT_FALSE(Taptic(motor, prefs).Enabled()) << "the switch is stored";
}

}  // namespace
}  // namespace zintra::test
