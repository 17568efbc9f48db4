/*
 * Plays the timed shows that follow a hero or dragon upgrade: rising gain labels, growing stars,
 * the awakening overlay and the before/after panel. The overlay is a chain in which each step
 * schedules the next: darken, burst into light, shadow, destroy. Hero and dragon run separate
 * chains over shared light steps, and Star reads whichever record was given. Callers must raise
 * the star before starting a show, since the old look is worked out as star - 1.
 */
#include "menu/heroes/HeroEffects.h"

#include "menu/heroes/HeroPaths.h"
#include "menu/heroes/HeroRules.h"
#include "menu/heroes/InfoHero.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "state/sound/AudioController.h"

namespace {

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

AudioController* Audio() { return AudioController::Instance.Get(); }

}  // namespace

void SetHeroSkeleton(gk::SkeletonGraphic* figure, const HeroInfo& hero) {
  if (figure == nullptr) return;
  figure->SetSkeletonData(HeroPaths::kSkeletonPrefix + HeroRules::Identity(hero));
  figure->Initialize(true);
}

// [SECTION] Level-up success

void ItemSuccess::SetItemSuccess(int type, int amount) {
  // The rise is measured from where the label stands now, and its end destroys the label. An
  // earlier rise is killed so that two never run together.
  auto* rt = gk::EnsureRect(gameObject());
  const float y0 = rt->anchoredPosition.y;
  rise_.Kill();
  rise_ = gk::DOAnchorPosY(rt, y0 + kRise, kSeconds).SetEase(gk::Ease::Linear).SetLink(this).OnComplete([self = gk::Ref<ItemSuccess>(this)] {
    if (ItemSuccess* s = self.Get()) s->DestroyObject();
  });
  if (gk::Image* icon = IconType.Get(); icon != nullptr && type >= 0 && type < static_cast<int>(spriteSuccess.size())) {
    icon->SetSprite(spriteSuccess[type]);
    icon->SetNativeSize();
  }
  if (gk::Text* t = textIncrease.Get()) t->text = std::to_string(amount);
}

void ItemSuccess::DestroyObject() { gk::Destroy(gameObject()); }

void UpgradeSuccess::InstanceEffSuccess(int attack, int hp) {
  InstanceEff();
  // Stored before the coroutine starts, which reads it after its waits: attack appears after 0.25
  // s and hp after another 0.25 s.
  increase = {attack, hp};
  StartCoroutine(EffSuccess());
}

void UpgradeSuccess::InstanceEff() {
  if (AudioController* a = Audio()) a->SoundUpgradeSuccess();
  if (gk::GameObject* go = gk::Instantiate(effUpgrade)) SetChild(go->transform());
}

gk::Routine UpgradeSuccess::EffSuccess() {
  for (int i = 0; i < 2; ++i) {
    co_await gk::WaitForSeconds{0.25f};
    InstanceItemSuccess(i, increase[i]);
  }
}

void UpgradeSuccess::InstanceItemSuccess(int type, int amount) {
  gk::GameObject* go = gk::Instantiate(itemSuccess);
  if (go == nullptr) return;
  if (auto* label = go->GetComponent<ItemSuccess>()) label->SetItemSuccess(type, amount);
  SetChild(go->transform());
}

void UpgradeSuccess::SetChild(gk::Transform& t) {
  t.SetParent(&transform(), false);
  t.localScale = {1, 1, 1};
  if (auto* rt = t.gameObject()->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition({0, 0});
}

// [SECTION] Star place

void EffectStarAwakeHero::Start() {
  if (gk::SkeletonGraphic* sk = skeletonAnim.Get())
    sk->state().AddCompleteListener(
        [self = gk::Ref<EffectStarAwakeHero>(this)](gk::TrackEntry& e) {
          EffectStarAwakeHero* s = self.Get();
          // Only the one-shot grow clip hands over; the idle loops complete every lap.
          if (s != nullptr && !e.loop) s->AnimationComplete();
        },
        this);
}

// Grows the place from nothing to full size while a one-shot clip plays. Callers set idAnim first,
// because AnimationComplete picks the yellow or blue idle by it.
void EffectStarAwakeHero::Grow(const char* clip) {
  transform().localScale = {0, 0, 0};
  grow_.Kill();
  grow_ = gk::DOScale(transform(), 1.0f, 0.25f).SetEase(gk::Ease::Linear).SetLink(this);
  if (gk::SkeletonGraphic* sk = skeletonAnim.Get()) sk->state().SetAnimation(0, clip, false);
}

void EffectStarAwakeHero::SetStarEffect() {
  idAnim = 0;
  Grow("attack");
}

void EffectStarAwakeHero::SetStarBlueEffect() {
  idAnim = 1;
  Grow("attack_Blue");
}

void EffectStarAwakeHero::AnimationComplete() {
  if (idAnim != 0) IdleBlue();
  else Idle();
}

void EffectStarAwakeHero::Idle() {
  idAnim = 0;
  gk::SkeletonGraphic* sk = skeletonAnim.Get();
  if (sk != nullptr && sk->startingAnimation != "idle") sk->state().SetAnimation(0, "idle", true);
}

void EffectStarAwakeHero::IdleBlue() {
  idAnim = 1;
  gk::SkeletonGraphic* sk = skeletonAnim.Get();
  if (sk != nullptr && sk->startingAnimation != "idle_Blue") sk->state().SetAnimation(0, "idle_Blue", true);
}

// [SECTION] Hero overlay

int SystemAwakeHero::Star() const {
  // The hero record wins when both are set; with neither the star is 0.
  if (infoHero != nullptr) return infoHero->star;
  return infoDragon != nullptr ? infoDragon->star : 0;
}

void SystemAwakeHero::SetAnimationAwake(std::shared_ptr<HeroInfo> hero, InfoHero* detail, int isUnlock) {
  infoHero = std::move(hero);
  infoHr = detail;
  if (infoHero == nullptr) {
    gk::LogError("Awakening overlay: no hero; it closes");
    gk::Destroy(gameObject());
    return;
  }
  SetSkeleton();
  SetStar();
  // For an unlock the figure starts grey and stays so until Brighten puts the normal material
  // back.
  if (isUnlock != 0)
    if (gk::SkeletonGraphic* sk = skeleton.Get()) sk->material = materialGray;
  GK_INVOKE(AnimationAfter, kDarkAt);
}

void SystemAwakeHero::SetSkeleton() {
  if (infoHero != nullptr) SetHeroSkeleton(skeleton.Get(), *infoHero);
}

void SystemAwakeHero::Darken() {
  Show(EffectLightDown, true);
  if (gk::SkeletonGraphic* sk = skeleton.Get()) sk->skeleton().SetColor({0, 0, 0, 1});
}

// Undoes both the black tint from Darken and the grey of an unlock, so hatchings and star-ups
// share this step.
void SystemAwakeHero::Brighten() {
  if (AudioController* a = Audio()) a->SoundAwakeHero();
  Show(EffectLightUp, true);
  if (gk::SkeletonGraphic* sk = skeleton.Get()) {
    sk->material = materialSkeleton;
    sk->skeleton().SetColor({1, 1, 1, 1});
  }
}

void SystemAwakeHero::Shadow() { Show(EffectShadowUp, true); }

void SystemAwakeHero::SetStar() {
  // Fills the places the hero had before this star and leaves the newest for AnimationExplode.
  // Star 4 idles places 0 to 2 in yellow. From 6 on the count starts again in blue: star 8 idles
  // places 0 and 1, and star 6 none.
  const int s = Star();
  for (int i = 0; i < static_cast<int>(_allStarEffect.size()); ++i) {
    EffectStarAwakeHero* place = _allStarEffect[i].Get();
    if (place == nullptr) continue;
    if (s < 6 && i < s - 1) {
      place->gameObject()->SetActive(true);
      place->Idle();
    } else if (s >= 6 && i < s - 6) {
      place->gameObject()->SetActive(true);
      place->IdleBlue();
    }
  }
}

void SystemAwakeHero::AnimationAfter() {
  Darken();
  GK_INVOKE(AnimationExplode, kExplodeAfter);
}

void SystemAwakeHero::AnimationExplode() {
  Brighten();
  const int s = Star();
  auto place = [&](int i) -> EffectStarAwakeHero* {
    if (i < 0 || i >= static_cast<int>(_allStarEffect.size())) return nullptr;
    EffectStarAwakeHero* p = _allStarEffect[i].Get();
    if (p != nullptr) p->gameObject()->SetActive(true);
    return p;
  };
  // Grows the one place SetStar left out: star 4 grows place 3, star 8 grows blue place 2. Star 0
  // grows nothing.
  if (s >= 1 && s <= 5) {
    if (EffectStarAwakeHero* p = place(s - 1)) p->SetStarEffect();
  } else if (s >= 6) {
    if (EffectStarAwakeHero* p = place(s - 6)) p->SetStarBlueEffect();
  }
  GK_INVOKE(ExplodeEffOut, kOutAfter);
}

void SystemAwakeHero::ExplodeEffOut() {
  Shadow();
  GK_INVOKE(DestroyObject, kEndAfter);
}

void SystemAwakeHero::DestroyObject() {
  // The detail page is told before the overlay goes, and only from star 1 up. It is held by
  // reference because it may have closed meanwhile.
  if (InfoHero* detail = infoHr.Get(); detail != nullptr && Star() >= 1) detail->ShowInfoAwake();
  gk::Destroy(gameObject());
}

// [SECTION] Dragon overlay

void SystemAwakeHero::SetAnimationAwakeDragon(std::shared_ptr<DragonInfo> dragon, gk::Component* cave, int isUnlock) {
  infoDragon = std::move(dragon);
  systemDragonCave = cave;
  if (infoDragon == nullptr) {
    gk::LogError("Awakening overlay: no dragon; it closes");
    gk::Destroy(gameObject());
    return;
  }
  SetSkeletonDragon();
  if (isUnlock != 0)
    if (gk::SkeletonGraphic* sk = skeleton.Get()) sk->material = materialGray;
  GK_INVOKE(AnimationAfterDragon, kDarkAt);
}

// Starts in the look of the star before: at star 3 it plays "L_idle" until AnimationExplodeDragon
// changes it to "XL_idle". For a hatching at star 0, both -1 and 0 give "idle", so only the colour
// changes.
void SystemAwakeHero::SetSkeletonDragon() {
  gk::SkeletonGraphic* sk = skeleton.Get();
  if (sk == nullptr || infoDragon == nullptr) return;
  sk->SetSkeletonData(HeroPaths::kDragonSkeletonPrefix + std::to_string(infoDragon->type));
  sk->Initialize(true);
  SetAnim(infoDragon->star - 1);
}

// The cave page uses this mapping too. The default also takes star 0, the -1 of a hatching, and
// stars above 4.
std::string SystemAwakeHero::DragonIdle(int star) {
  switch (star) {
    case 1: return "M_idle";
    case 2: return "L_idle";
    case 3: return "XL_idle";
    case 4: return "XXL_idle";
    default: return "idle";
  }
}

void SystemAwakeHero::SetAnim(int star) { SetAnimDragon(DragonIdle(star), true); }

void SystemAwakeHero::SetAnimDragon(const std::string& name, bool loop) {
  gk::SkeletonGraphic* sk = skeleton.Get();
  if (sk == nullptr || sk->AnimationName() == name) return;
  sk->state().SetAnimation(0, name, loop);
}

void SystemAwakeHero::AnimationAfterDragon() {
  Darken();
  GK_INVOKE(AnimationExplodeDragon, kExplodeAfter);
}

void SystemAwakeHero::AnimationExplodeDragon() {
  Brighten();
  SetAnim(Star());
  GK_INVOKE(ExplodeEffOutDragon, kOutAfter);
}

void SystemAwakeHero::ExplodeEffOutDragon() {
  Shadow();
  GK_INVOKE(DestroyObjectDragon, kEndAfter);
}

// Nothing is called back here, since the cave redraws its panel as soon as the overlay is spawned.
// Destroying the object lets the cave accept awakening taps again.
void SystemAwakeHero::DestroyObjectDragon() { gk::Destroy(gameObject()); }

// [SECTION] Before/after panel

void InfoAwakeHero::SetParam(const std::array<float, 3>& before, const std::array<float, 3>& after, const HeroInfo& hero) {
  const std::string icon = HeroRules::IconPath(hero.typeClass, hero.typeInClass, hero.tier);
  for (const auto& img : ImageIcon)
    if (gk::Image* i = img.Get()) i->SetSprite(icon);
  for (int i = 0; i < 3; ++i) {
    if (gk::Text* t = textBefore[i].Get()) t->text = std::to_string(static_cast<int>(before[i]));
    if (gk::Text* t = textAfter[i].Get()) t->text = std::to_string(static_cast<int>(after[i]));
  }
  auto row = [&](std::array<gk::Ref<gk::Image>, 5>& places, int count) {
    // Up to 5 the stars are yellow, one image each; from 6 on they are blue and counted from one
    // again. A count of 5 shows five yellow, 6 shows one blue, and 8 shows three blue.
    const bool blue = count >= 6;
    const int shown = blue ? count - 5 : count;
    for (int i = 0; i < 5; ++i) {
      gk::Image* img = places[i].Get();
      if (img == nullptr) continue;
      img->gameObject()->SetActive(i < shown);
      if (i < shown) img->SetSprite(blue ? starBlue : starYellow);
    }
  };
  // The hero already carries the new star, so the earlier row is one less: at star 6 it shows five
  // yellow before and one blue after.
  row(starBefore, hero.star - 1);
  row(starAfter, hero.star);
}

void InfoAwakeHero::OnclickClose() { gk::Destroy(gameObject()); }
