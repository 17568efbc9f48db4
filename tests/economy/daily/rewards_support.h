#pragma once
// Shared by the VIP, calendar and gift tests: the hub test bed with the economy's screens and the
// shipped tables, a gateway listening to the test ad service, and helpers to open a screen under a
// dialog point and to read the pop-ups it leaves.
#include <string>
#include <vector>

#include "economy/EconomyTemplates.h"
#include "economy/ads/AdsVideoController.h"
#include "platform/core/Random.h"
#include "state/popups/Notification.h"
#include "state/popups/NotificationBonus.h"
#include "state/popups/NotificationList.h"
#include "tests/menu/hub_support.h"

namespace rewardtest {

class RewardsTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    LoadShippedTables();
    EconomyTemplates::Register();
    gk::Random::InitState(11);
    point = gk::GameObject::Create("PointHigh");
    gk::GameObject::Create("AdsVideoController")->AddComponent<AdsVideoController>();
    gk::Engine::StepFrames(1);
  }
  void TearDown() override {
    AdsVideoController::ResetRequests();
    HubTest::TearDown();
  }

  // The screen at `path` under the dialog point, handed the point (no hub), after its first frame.
  template <class T>
  T* Open(const std::string& path) {
    gk::GameObject* go = gk::Instantiate(path, &point->transform());
    if (go == nullptr) return nullptr;
    T* screen = go->GetComponent<T>();
    if (screen != nullptr) screen->SetParam(&point->transform(), nullptr);
    gk::Engine::StepFrames(1);
    return screen;
  }
  // Every floating reward and reward list shown, then gone.
  static std::vector<NotificationBonus*> Floating() { return gk::FindObjectsOfType<NotificationBonus>(); }
  static std::vector<NotificationList*> Lists() { return gk::FindObjectsOfType<NotificationList>(); }
  static void ClearPopups() {
    for (auto* f : Floating()) gk::Destroy(f->gameObject());
    for (auto* l : Lists()) gk::Destroy(l->gameObject());
    if (gk::GameObject* t = GameManager::Noti.Get()) gk::Destroy(t);
    gk::Engine::StepFrames(1);
  }
  static std::string Toast() {
    gk::GameObject* t = GameManager::Noti.Get();
    auto* n = t != nullptr ? t->GetComponent<Notification>() : nullptr;
    return n != nullptr && n->textNotifice.Get() != nullptr ? n->textNotifice->text : std::string();
  }
  static bool Active(const gk::Ref<gk::GameObject>& go) { return go.Get() != nullptr && go->activeSelf(); }

  gk::GameObject* point = nullptr;
};

}  // namespace rewardtest
