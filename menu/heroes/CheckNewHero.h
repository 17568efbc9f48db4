#pragma once
// The campaign rule that unlocks hero forms: when a stage battle begins (every difficulty, not the
// endless mode), the forms listed for that stage index become owned. A form already owned stays
// so; a stage index not in the table unlocks nothing; a repeat changes nothing.
//
// The battle sits below the menu and cannot name this class: it raises the bus key kEventKey with
// GameManager::stage,
//   EventManager::TriggerEvent(CheckNewHero::kEventKey, GameManager::stage);
// and the one listener (made with the title scene, kept across scenes) applies the rule.
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"
#include "state/records/HeroInfo.h"

class CheckNewHero : public gk::Component {
 public:
  static constexpr const char* kEventKey = EventKeys::kCheckNewHero;
  struct Form {
    int typeClass, typeInClass, tier;
  };
  struct Row {
    int stage;
    std::vector<Form> forms;
  };
  static const std::vector<Row>& Table();

  std::shared_ptr<HeroInfo> heroInfo;  // the record being unlocked

  void CheckUnlockHero(int stage);
  void UnlockHero();

  // The listener: one per process, kept across scenes (a second call does nothing).
  static void Listen();
  static gk::Ref<CheckNewHero> Instance;
  void OnEnable() override;
  void OnDisable() override;
  void OnStageBattle(const EventParam& p);
};
