#pragma once
// The summon screen ("Main/summonHero"): one or ten cards of heroes (summon keys), equipment or
// materials (coins), and the free one-card summons of the day. Every summon opens a draw panel
// ("Main/InfoSummon", InfoSummon.h) that decides and grants its cards at once.
//
// A summon is refused, with its toast and nothing spent, when the bag has too few free places
// (equipment; checked first) or the player too few keys or coins. Paid summons raise the mission
// keys; free ones do not. While a draw panel is open the summon buttons do nothing, so a double or
// queued tap pays once; the panel hands the screen back (PanelClosed) before it acts.
//
// The board slides in (0.5 s, out-sine) and then shows the tutorial pointer the step needs; back
// slides it out the same way, refreshes the hub's summon and quest red dots and removes the screen.
#include <array>
#include <string>
#include <vector>

#include "menu/hub/HubScreen.h"
#include "menu/tutorial/SummonTutorial.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

class InfoSummon;

class SummonHero : public gk::Component, public HubScreen, public SummonTutorial {
 public:
  // [SECTION] Prices and sizes (by size index)
  std::array<int, 2> priceSummonHero{1, 9};              // summon keys
  std::array<int, 2> priceSummonEquipment{1500, 13800};  // coins
  std::array<int, 2> priceSummonMaterial{1500, 13800};   // coins
  std::array<int, 2> numberSummonAll{1, 10};
  int numberSummon = 1;  // cards of the draw being opened

  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kOutX = -1500.0f;

  // [SECTION] References (set by the template)
  gk::Ref<gk::RectTransform> board;
  gk::Ref<gk::GameObject> btnSummonHeroOne, btnSummonEquipmentOne, btnSummonMaterialOne, btnBack;
  std::array<gk::Ref<gk::GameObject>, 3> btnSummonFree;     // by kind
  std::array<gk::Ref<gk::GameObject>, 3> btnSummonOneTime;  // by kind: the paid one-card button
  std::array<gk::Ref<gk::Text>, 3> textFreeSummon;          // by kind
  gk::Ref<gk::Text> textKey, textCoin;
  gk::Ref<gk::GameObject> btnAddKey, btnAddCoin;  // shown only under a hub
  gk::Ref<gk::GameObject> tutorialCon;            // the tutorial pointer shown, if any

  void Start() override;
  void Update() override;  // the two counters

  // [SECTION] Paid and free summons
  void OnclickSummonHero(int id);
  void OnclickSummonEquipment(int id);
  void OnclickSummonMaterial(int id);
  void OnclickSummonHeroFree();
  void OnclickSummonEquipmentFree();
  void OnclickSummonMaterialFree();
  void OnclickAddKey();
  void OnclickAddCoin();

  // [SECTION] Tutorial
  void OnclickSummonHeroTut() override;
  void OnclickSummonEquipmentTut() override;
  void OnclickSummonMaterialTut() override;
  void OnclickBackTut() override;
  void ProgressTutorial();
  void btnComeBack(int idBtn);  // 0 hero, 1 equipment, 2 material button back home

  // [SECTION] Panels and the screen
  void OnclickBack();
  void Setchild(gk::GameObject* child);  // under pointParent, widened, at the origin
  void SetBtnSummonFree();
  void OpenSummon(int type);
  void OpenSummonTutorial(int type);
  void NotificationBagFull();
  void MissionSummonHero();
  void MissionSummonEquipment();
  void MissionSummonMaterial();
  // The draw panel is done with this screen: the summon buttons answer again.
  void PanelClosed(const InfoSummon* panel);
  InfoSummon* OpenPanel() const;  // the draw panel open over this screen, or nullptr
  bool closing() const { return closing_; }

 private:
  struct Home {
    gk::Ref<gk::GameObject> parent;
    int index = 0;
    gk::Vector3 position;
    gk::Vector2 anchored;
    gk::Vector3 scale{1, 1, 1};
    bool moved = false;
  };
  void Paid(int kind, int id);
  void Free(int kind);
  bool Busy() const;  // a panel is open or the screen is going
  bool BagHas(int places) const;
  void Toast(const std::string& term);
  gk::GameObject* Open(int type, bool tutorial);
  void ShowPointer(gk::Ref<gk::GameObject>& button, int home, const char* direction, int idText);
  gk::Transform* Point();

  std::array<Home, 4> homes_;  // by btnComeBack id; 3 the back button
  gk::Ref<gk::GameObject> panel_;
  gk::Tween slide_;
  bool closing_ = false;
};
