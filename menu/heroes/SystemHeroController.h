#pragma once
// The hero list ("Main/systemHero"), the hub's hero screen: six tabs, one per hero class, each a
// panel of cards (ButtonHeroController), one per hero form of that class in ListHeroInfo order. A
// card shows the name, the lock state (grey when not owned), the stars and a red point; its tap
// opens the hero detail. A tab's red point is on while some hero of its class can level up or
// awaken. Closing slides the board out and refreshes the hub's hero dot.
#include <array>
#include <memory>
#include <string>

#include "menu/hub/HubScreen.h"
#include "menu/tutorial/TutorialScreens.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/records/HeroInfo.h"
#include "state/records/HeroStat.h"

class SystemHeroController;
class TutorialController;

class ButtonHeroController : public gk::Component {
 public:
  int typeClass = 0, typeInClass = 0, tier = 0;
  gk::Ref<gk::GameObject> contentStar;
  gk::Ref<gk::GameObject> connect;  // optional
  gk::Ref<gk::GameObject> pointRed;
  gk::Ref<gk::Image> iconSoldier;
  gk::Ref<gk::Text> textName;
  gk::Ref<SystemHeroController> systemHero;
  std::shared_ptr<HeroInfo> infoHero;

  void Awake() override;  // card set-up: SetInfoHero, then SetPointRedHero
  void SetInfoHero();
  void SetPointRedHero();
  void Unlock();
  void SetStar();
  void OnclickMySeft();
  bool checkMaterial(const HeroStat& stat) const;
  bool checkAwake() const;
  void DeleteChild();
  void InstanceStar(const std::string& path);
  void SetTransformStar(gk::Transform& star);
};

class SystemHeroController : public gk::Component, public HubScreen, public TutorialHeroList {
 public:
  static constexpr int kTabs = 6;
  static constexpr const char* kStar = "Main/starYellow";     // one yellow star
  static constexpr const char* kStarBlue = "Main/starBlue";   // one blue star

  // [SECTION] Fields (set by the template)
  std::string star = kStar, starBlue = kStarBlue;
  gk::Ref<gk::RectTransform> board;
  gk::Ref<gk::GameObject> selected;
  gk::Ref<gk::GameObject> btnBack;
  std::array<gk::Ref<gk::GameObject>, kTabs> btnOn, btnOFF, systemAll;
  std::array<gk::Ref<gk::GameObject>, kTabs> pointRed;  // by hero class
  gk::Ref<ButtonHeroController> buttonWarrior;           // the card the tutorial points at
  std::shared_ptr<gk::Material> materialGray = gk::Material::Grey();
  gk::Ref<ButtonHeroController> buttonHero;              // the card tapped last

  void SetParam(gk::Transform* pointParent, MainController* main) override;
  void Start() override;
  void OnclickBtnAll(int tab);
  void OnclickSoldier(gk::Transform* card, std::shared_ptr<HeroInfo> hero, ButtonHeroController* button);
  void SetPointRedHero();
  void SetButtonHero();
  void UnlockHero();
  void SetInfoAgain();
  void OnclickBack();
  void Setchild(gk::GameObject* child);
  void AnimStart();
  void AnimEnd();
  // [SECTION] Tutorial: the warrior card's pointer (stages 4 to 6) and the back button's (overlay form)
  gk::Ref<TutorialController> tutorialCon;  // the pointer currently shown
  void CheckTutorial();  // end of the slide-in
  void TutorialTapToWarrior();
  void ShowTutorial(gk::GameObject* target, int step);
  void TutorialBack();
  void BtnWarriorComeBack() override;
  void OnclickWarrior() override;
  void OnclickBackTutorial() override;
  bool checkMaterial(const HeroStat& stat, const HeroInfo& hero) const;
  bool checkAwake(const HeroInfo& hero) const;

  gk::Transform* pointParent() const;
  int tabShown() const { return tab_; }

 private:
  void Click() const;
  ScreenSlide slide_;
  int tab_ = -1;
};
