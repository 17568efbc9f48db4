#pragma once
// The talent screen ("Main/systemTalent"): five trees of account upgrades bought with talent
// points. One tree page shows at a time; a node tap puts its talent on the board, whose upgrade
// button shows while the talent is locked and its prerequisites are unlocked. Every effect is
// applied by the code that reads the talent's flag, not here (apart from the energy purchase that
// trees 3's numbers 0, 3 and 6 add at once).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "menu/hub/HubPaths.h"
#include "menu/hub/HubScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/records/TalentInfo.h"

class SystemTalent;

struct TalentPaths {
  static constexpr const char* kSystemTalent = HubPaths::kTalent;
};

class TalentController : public gk::Component {
 public:
  int typetalent = 0, idtalent = 0;
  int condition1 = -1, condition2 = -1;  // numbers in the same tree, -1 = none
  gk::Ref<gk::Image> imgTalent;
  gk::Ref<SystemTalent> systemTalent;
  std::shared_ptr<TalentInfo> talentInfo;

  void Start() override { SetSprite(); }
  void SetSprite();
  void SetImageGray();
  void SetImageNull();
  void OnclickMySefl();
};

class SystemTalent : public gk::Component, public HubScreen {
 public:
  static constexpr int kTrees = 5;
  static constexpr std::array<int, kTrees> kTreeSizes{9, 13, 6, 9, 10};
  static int Cost(int tree, int number);          // -1 for a pair that does not exist
  static int Prerequisite(int tree, int number);  // trees 0, 1 and 3 are chains; -1 = none
  static std::string Suffix(int tree, int number) { return std::to_string(tree) + "_" + std::to_string(number); }

  // [SECTION] Fields (the template sets the widgets)
  std::shared_ptr<gk::Material> materialGray = gk::Material::Grey();
  int idTalent = -1, typeTalent = -1;
  int idCondition1 = -1, idCondition2 = -1;
  gk::Ref<TalentController> talentCon;
  std::shared_ptr<TalentInfo> talentInfo;
  gk::Ref<gk::GameObject> info;
  gk::Ref<gk::GameObject> btnUpgrade, requiredUpgrade;
  std::array<gk::Ref<gk::GameObject>, kTrees> btnOn, btnOFF, systemAll;
  gk::Ref<gk::Image> imgTalent;
  gk::Ref<gk::Text> textPointTalent, textPointRequired, textNameTalent, textDesTalent;
  std::array<std::vector<int>, kTrees> pointRequired{{{8, 8, 20, 50, 50, 30, 50, 80, 120},
                                                       {5, 8, 10, 12, 15, 18, 21, 25, 30, 35, 15, 30, 40},
                                                       {35, 35, 35, 35, 35, 35},
                                                       {8, 15, 15, 20, 50, 50, 25, 100, 70},
                                                       {50, 50, 50, 50, 50, 50, 50, 50, 50, 50}}};
  gk::Ref<gk::RectTransform> board;

  void Start() override;
  void Update() override;
  void OnclickBtnAll(int tree);
  void ShowInfoTalent(int number, int tree, int condition1, int condition2, std::shared_ptr<TalentInfo> record,
                      TalentController* node);
  void ShowBtnUpgrade();
  void ShowInfo();
  void SetBtnUpgrade(int hide);  // 1 hides, else shows
  void SetBoardInfo();
  void OnclickUpgrade();
  void OnclickCloseInfo();
  void OnclickClose();

  bool CanBuy() const;  // locked, with every set prerequisite unlocked

 private:
  int CostShown() const;
  ScreenSlide slide_;
};
