#pragma once
// The tutorial pointer (template "Tutorial"): a dark background, the pointed button (child index 1,
// above the background), a hand moving to (24, -30) and back for ever, a text box, and a tap
// target of its own. A screen creates it over its button (TutorialController::Point), binds itself
// with the binding operation of its kind, and from then on a tap runs the row of the current pair
// (GameManager::tutorial, tutorialNoSave) of the step table (TutorialSteps.h) on the bound screens.
//
// Two forms of pointer. Listener (hub, world map, stage button, stage panel): the button stays
// active, but only the pointer hears its taps while it holds it, so one tap runs the row once and
// the button's own action (which the row performs) cannot open its screen a second time. Overlay
// (summon screen, hero list, hero detail): the button takes no tap; the pointer's tap target does.
//
// Faults that cannot reach a step: a tap before any binding, a tap on a pointer already on its way
// out (a queued tap), a second tap in the same frame, and a pair without a row do nothing. A row
// that meets a screen not bound to this pointer (possible after a restart) stops there: what came
// before has happened, nothing after it runs, and the pointer stays.
#include <functional>
#include <memory>
#include <string>

#include "battle/tutorial/TutorialOverlay.h"

#include "menu/tutorial/SummonTutorial.h"
#include "menu/tutorial/TutorialScreens.h"
#include "menu/tutorial/TutorialSteps.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

// A bound screen: its face, and the component behind it, so a screen that is gone counts as unbound.
template <class Face>
class TutorialBound {
 public:
  // `life`: the component whose life the face shares (by default the face's own component).
  void Set(Face* face, gk::Component* life = nullptr) {
    face_ = face;
    life_ = life != nullptr ? life : dynamic_cast<gk::Component*>(face);
    if (face != nullptr && life_.Get() == nullptr) face_ = nullptr;  // a face must be a component
  }
  Face* Get() const {
    gk::Component* c = life_.Get();
    return c != nullptr && !c->gameObject()->IsDestroying() ? face_ : nullptr;
  }

 private:
  Face* face_ = nullptr;
  gk::Ref<gk::Component> life_;
};

class TutorialController : public gk::Component, public SummonTutorialPointer, public TutorialOverlay {
 public:
  static constexpr const char* kTemplate = SummonTutorialPointer::kTemplate;
  static constexpr const char* kTextPrefixBattle = "Tutorial/Tutorial_";
  static constexpr const char* kTextPrefixMenu = SummonTutorialPointer::kTextPrefix;
  static constexpr const char* kEvent = "tutorial_complete";
  static inline const gk::Vector2 kHandTo{24, -30};
  static constexpr float kHandSeconds = 0.5f;  // each way
  static inline const gk::Vector2 kTapSize{160, 160};  // before a button is held
  // In battle the pointer holds no button and its clear background takes every press: a tap
  // anywhere is the step's tap.
  static inline const gk::Vector2 kBattleTapSize{4000, 4000};

  enum class Form { Listener, Overlay };

  // [SECTION] Fields (set by the template)
  gk::Ref<gk::RectTransform> hand;
  gk::Ref<gk::RectTransform> uiTextTut;
  gk::Ref<gk::Text> textTutorial;
  gk::Ref<gk::Image> bgChe;
  gk::Ref<gk::RectTransform> tapTarget;

  // [SECTION] Bound screens
  TutorialBound<TutorialHeroDetail> infoHero;
  TutorialBound<TutorialHeroList> systemHero;
  TutorialBound<SummonTutorial> summonHero;
  TutorialBound<TutorialBattleSteps> tutorialGamePlay;
  TutorialBound<TutorialStageButton> stageCon;
  TutorialBound<TutorialStagePanel> infoStage;
  TutorialBound<TutorialWorldMap> selectMap;
  TutorialBound<TutorialHub> main;
  gk::Ref<gk::Component> uiGamePlay;   // no step acts on it
  bool isStart = false;

  void Start() override;  // the hand starts its loop
  void LateUpdate() override;  // a pointer the battle moved takes its text box along, refitted
  void OnDestroy() override;

  // [SECTION] Binding operations (each arms the pointer)
  void MainControllerTut(TutorialHub* hub);
  void SummonTut(SummonTutorial* screen) override;
  void HeroTut(TutorialHeroList* list);
  void InfoHeroTut(TutorialHeroDetail* detail);
  void SelectMapTut(TutorialWorldMap* map);
  void StageTut(TutorialStageButton* stage);
  void InfoStageTut(TutorialStagePanel* panel);
  // The battle: its tutorial (whose lessons reach the battle screen for the grid, the wave start
  // and the free upgrade), and its screen; both make the background clear.
  void TutorialGamePlayTut(TutorialGamePlay* tutorial) override;
  void BattleTut(TutorialBattleSteps* battle);  // the same for any face of the lessons
  void UIGamePlayTut(gk::Component* screen);

  // [SECTION] Text and analytics
  void Settext(const std::string& direction, int idText) override;
  void SettextMain(const std::string& direction, int idText) override;
  void LogEvent(int step_id);

  // [SECTION] The step
  void OnclickTutorial() override;

  // [SECTION] Placement, shared by every screen that shows a pointer
  // Creates the pointer under `parent` (local scale one) at `target`'s world position, lets `bind`
  // register the screen, then takes `target` in at index 1 in the given form. The screen's own
  // tutorial step (`step`, or -1 to leave it) is set first: after a restart the step is not saved,
  // and the pointer must stand on its own row. nullptr (logged) when the target or template is
  // missing.
  static TutorialController* Point(gk::Transform* parent, gk::GameObject* target, Form form, int step,
                                   const std::function<void(TutorialController&)>& bind);
  // Point for a screen that keeps its pointer in `tu`: nothing while the one in `tu` is shown (one
  // pointer at a time), else Point, kept in `tu`.
  static TutorialController* PointOnce(gk::Ref<gk::GameObject>& tu, gk::Transform* parent, gk::GameObject* target,
                                       Form form, int step, const std::function<void(TutorialController&)>& bind);
  // A button a pointer held, back under `home` where it stands now, local scale one.
  static void ComeBack(gk::GameObject* button, gk::GameObject* home);
  // The same for a pointer at a world position without a button (the battle).
  static TutorialController* PointAt(gk::Transform* parent, gk::Vector3 world);
  // Takes a button in at index 1, local scale one, in the given form (what Point does).
  void Hold(gk::GameObject* button, Form form);
  gk::GameObject* held() const { return held_.button.Get(); }

  // Text box anchor of a direction; false for an unknown one.
  static bool DirectionAnchor(const std::string& direction, gk::Vector2& out);
  // The button the pointer shows (held, or put at index 1 by its screen), or nullptr.
  gk::GameObject* Pointed() const;
  // What the pointer points at, in screen pixels: the pointed button, else what the battle said
  // (SetTargetRect), else the point the hand shows.
  gk::Rect TargetScreenRect() const;
  void SetTargetRect(const gk::Rect& screen) override;
  static constexpr float kBoxGap = 8;  // pixels between the text box and its target or the screen edge

 private:
  bool Perform(const TutorialAction& a);
  void SetText(const std::string& direction, const std::string& term);
  void FitTextBox(const std::string& direction);
  void ReturnHeld();  // a held button still inside goes home before the pointer goes
  void Arm() { isStart = true; }
  void ClearBackground();

  struct Held {
    gk::Ref<gk::GameObject> button;
    gk::Ref<gk::GameObject> home;
    int index = 0;
    gk::Vector3 position;
    gk::Vector3 scale{1, 1, 1};
    Form form = Form::Overlay;
    gk::UIEvent<> ownClick;  // listener form: the button's own listeners, held back
    bool wasInteractable = true;
  } held_;
  std::unique_ptr<TutorialBattleSteps> battleLessons_;  // the real battle behind tutorialGamePlay
  gk::Tween handLoop_;
  std::string textDirection_;  // the direction the text box was last placed by
  gk::Rect target_;
  bool hasTarget_ = false;
  gk::Vector3 fittedAt_;       // where the pointer stood then
  int64_t lastRowFrame_ = -1;
};
