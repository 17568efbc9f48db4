#pragma once
// The mission hub: the one place where mission progress is counted. It hears the eleven mission keys
// on the event bus and adds to the progress of the matching record. It is created with the title
// scene, kept across every later scene and registers once per launch.
#include <memory>

#include "platform/core/Component.h"
#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"

class AllMissionManager : public gk::Component {
 public:
  static gk::Ref<AllMissionManager> Instance;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SystemMission(const EventParam& p);
  void NewbieMission(const EventParam& p);
  void PubMission(const EventParam& p);
  void DailyMission(const EventParam& p);
  void BattlePassMission(const EventParam& p);
  void PubFestivalMission(const EventParam& p);
  void ShopFestivalMission(const EventParam& p);
  void PubEventMission(const EventParam& p);
  void SpendGemMission(const EventParam& p);
  void CollectMaterialMission(const EventParam& p);
  void ArenaMission(const EventParam& p);

 private:
  bool duplicate_ = false;
};
