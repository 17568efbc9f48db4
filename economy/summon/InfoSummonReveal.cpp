// The reveal of a draw panel: the chest, the card sequence, the cards' flight and the end buttons.
#include "economy/summon/InfoSummon.h"

#include "economy/summon/CardSummon.h"
#include "economy/summon/SummonHero.h"
#include "economy/summon/SummonPaths.h"
#include "menu/heroes/HeroEffects.h"
#include "menu/heroes/HeroPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"
#include "state/sound/AudioController.h"

namespace {

AudioController* Audio() { return AudioController::Instance.Get(); }

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

// [SECTION] Chest

void InfoSummon::StartChest() {
  // With no skeleton there is no "attack" to wait for, so the sequence is started directly and the
  // player still sees the cards and reaches the end buttons.
  gk::SkeletonGraphic* chest = skeleton.Get();
  if (chest == nullptr) {
    gk::LogError("InfoSummon: no chest skeleton; the cards come out at once");
    StartSequence();
    return;
  }
  // The order matters: the data of the kind first, then Initialize, then the listeners on the
  // state that results, and "attack" last, so that both listeners are in place before the
  // animation they wait for begins.
  chest->SetSkeletonData(SDASummon[static_cast<size_t>(typeSummon)]);
  chest->Initialize(true);
  chest->state().AddCompleteListener([this](gk::TrackEntry& e) { AnimationComplete(e); }, this);
  chest->state().AddEventListener([this](gk::TrackEntry& e, const gk::AnimEvent& ev) { AnimationActive(e, ev); }, this);
  chest->state().SetAnimation(0, "attack", false);
}

// The name test matters because the looping "idle" started here reports to the same listener;
// without it, each completed loop would start "idle" over.
void InfoSummon::AnimationComplete(gk::TrackEntry& entry) {
  if (entry.animationName() != "attack") return;
  if (gk::SkeletonGraphic* chest = skeleton.Get()) chest->state().SetAnimation(0, "idle", true);
  if (!sequenceStarted_) {
    gk::LogWarning("InfoSummon: the chest's \"attack\" ended without its event; the cards come out now");
    StartSequence();
  }
}

// The event's name is not looked at: the first one of any kind opens the chest. The guard stands
// before the sound, so later events in the same animation do not play it again.
void InfoSummon::AnimationActive(gk::TrackEntry&, const gk::AnimEvent&) {
  if (sequenceStarted_) return;
  if (AudioController* a = Audio()) a->SoundOpenChest();
  StartSequence();
}

void InfoSummon::StartSequence() {
  // The flag goes up before the delayed call, so a second trigger within the 0.25 s wait cannot
  // queue another row of cards.
  if (sequenceStarted_) return;
  sequenceStarted_ = true;
  GK_INVOKE(SummonAll, kOpenDelay);
}

void InfoSummon::SummonAll() {
  // Kind 2 is heroes, 1 is equipment and the rest is material; the two summon-again buttons below
  // use the same mapping.
  switch (typeSummon) {
    case 2: StartCoroutine(ShowAllCard()); break;
    case 1: StartCoroutine(ShowAllCardEquipment()); break;
    default: StartCoroutine(ShowAllCardMaterial()); break;
  }
}

// [SECTION] Card sequence

gk::Routine InfoSummon::ShowAllCard() { return Sequence(2); }
gk::Routine InfoSummon::ShowAllCardEquipment() { return Sequence(1); }
gk::Routine InfoSummon::ShowAllCardMaterial() { return Sequence(0); }

gk::Routine InfoSummon::Sequence(int kind) {
  // Paced from the first card, so that frame rounding never stretches the gaps as the row goes on.
  const double start = gk::Time::time;
  for (int i = 0; i < numberSummon; ++i) {
    if (AudioController* a = Audio()) a->SoundMoveCard();
    const size_t k = static_cast<size_t>(i);
    if (kind == 2) {
      // In a hero draw, families 0 to 5 use the hero card and family 6 the dragon card, which
      // needs only arrTypeInClass.
      if (arrType[k] < kDragonFamily) InstanceCardAnimSmallHero(i);
      else InstanceCardAnimSmallDragon(i);
    } else if (kind == 1) {
      InstanceCardAnimSmallEquipment(i);
    } else {
      InstanceCardAnimSmallMaterial(i);
    }
    // Card i + 1 is due at start + 0.2 * (i + 1). With ten cards the last leaves at 1.8 s and the
    // buttons come at 2.0 s, while it is still in its 0.5 s jump. The small slack lets through a
    // frame that lands a hair early, instead of losing a whole frame.
    const double next = start + kCardInterval * (i + 1) - 1e-4;
    co_await gk::WaitUntil{[next] { return gk::Time::time >= next; }};
  }
  CheckButton();
}

// Returns null when the template cannot be made, so callers must test before touching the card.
// Missing anchors fall back to the panel's own transform, both for the start point and for the
// parent.
gk::GameObject* InfoSummon::NewCard(const std::string& path, int id) {
  gk::GameObject* from = posInstanceSummon.Get();
  gk::GameObject* to = posHaveSummon.Get();
  const gk::Vector3 at = from != nullptr ? from->transform().position() : transform().position();
  gk::GameObject* card = gk::Instantiate(path, at, 0, to != nullptr ? &to->transform() : &transform());
  if (card == nullptr) return nullptr;  // logged by Instantiate
  cardAnimSmall[static_cast<size_t>(id)] = card;
  return card;
}

void InfoSummon::InstanceCardAnimSmallHero(int id) {
  const size_t i = static_cast<size_t>(id);
  // Only the card at posIsHero carries the unlock, so a row of ten opens at most one awakening
  // overlay.
  const bool unlocked = isUnlockHero && id == posIsHero;
  gk::GameObject* card = NewCard(CardSummonHero, id);
  if (card == nullptr) return;
  if (auto* face = card->GetComponent<CardSummon>()) face->SetCardSummon(arrIsHero[i], arrType[i], arrTypeInClass[i], 2, unlocked);
  MoveCard(card, id);
  if (unlocked) SpawnEffectAwake(_infoHero, true);
}

void InfoSummon::InstanceCardAnimSmallDragon(int id) {
  gk::GameObject* card = NewCard(CardSummonDragon, id);
  if (card == nullptr) return;
  if (auto* face = card->GetComponent<CardSummon>()) face->SetCardSummonDragon(arrTypeInClass[static_cast<size_t>(id)]);
  MoveCard(card, id);
}

void InfoSummon::InstanceCardAnimSmallEquipment(int id) {
  const size_t i = static_cast<size_t>(id);
  gk::GameObject* card = NewCard(CardSummonEquipment, id);
  if (card == nullptr) return;
  if (auto* face = card->GetComponent<CardSummon>()) {
    // A tool is described by arrTypeInClass alone; its level and colour are not passed on.
    if (arrType[i] == kToolType) face->SetCardSummonTool(arrTypeInClass[i]);
    else face->SetCardEquipment(arrType[i], arrTypeInClass[i], arrLevelID[i], arrColor[i]);
  }
  MoveCard(card, id);
}

void InfoSummon::InstanceCardAnimSmallMaterial(int id) {
  const size_t i = static_cast<size_t>(id);
  // Type 2 in a material draw is shown on the hero template. Its family then sits in
  // arrTypeInClass, not in arrType as in a hero draw, hence the shifted arguments.
  const bool soul = arrType[i] == 2;
  gk::GameObject* card = NewCard(soul ? CardSummonHero : CardSummonMaterial, id);
  if (card == nullptr) return;
  if (auto* face = card->GetComponent<CardSummon>()) {
    if (soul) face->SetCardSummon(false, arrTypeInClass[i], 0, 0, false);
    else face->SetCardMaterial(arrType[i], arrTypeInClass[i]);
  }
  MoveCard(card, id);
}

void InfoSummon::MoveCard(gk::GameObject* card, int id) {
  if (card == nullptr) return;
  gk::Transform& t = card->transform();
  gk::GameObject* to = posHaveSummon.Get();
  gk::Transform* parent = to != nullptr ? &to->transform() : &transform();
  // Read before any change of parent, because this point becomes the start of the jump.
  const gk::Vector3 world = t.position();
  if (t.parent() != parent) t.SetParent(parent, true);
  t.localScale = gk::Vector3::zero();
  // The three tweens start together: full size at 0.25 s, turn done at 0.35 s, landed at 0.5 s.
  // With a card every 0.2 s, up to three are in the air at once. A card without a RectTransform
  // turns and grows but does not travel.
  gk::DORotate(t, {0, 0, -359}, kTurnSeconds, gk::RotateMode::FastBeyond360).SetEase(gk::Ease::Linear);
  gk::DOScale(t, 1, kGrowSeconds).SetEase(gk::Ease::Linear);
  if (auto* rect = card->GetComponent<gk::RectTransform>()) {
    const gk::Vector3 local = parent->InverseTransformPoint(world);
    rect->SetAnchoredPosition({local.x, local.y});
    gk::DOJumpAnchorPos(rect, CardTarget(id, numberSummon), kJumpPower, 1, kJumpSeconds).SetEase(gk::Ease::Linear);
  }
}

void InfoSummon::SpawnEffectAwake(std::shared_ptr<HeroInfo> infoHero, bool _isUnlock) {
  SummonHero* screen = summonHero.Get();
  // The overlay hangs beside the panel, not under it, so closing the panel does not take the
  // awakening down with it.
  gk::Transform* point = screen != nullptr ? screen->PointParent() : transform().parent();
  gk::GameObject* go = gk::Instantiate(HeroPaths::kSystemAwakeHero, point);
  if (go == nullptr) return;  // logged by Instantiate
  if (auto* overlay = go->GetComponent<SystemAwakeHero>()) overlay->SetAnimationAwake(infoHero, nullptr, _isUnlock ? 1 : 0);
  else gk::LogError(std::string("InfoSummon: '") + HeroPaths::kSystemAwakeHero + "' has no SystemAwakeHero");
  if (screen != nullptr) screen->Setchild(go);
}

// [SECTION] End buttons

void InfoSummon::CheckButton() {
  Show(buttonAll, true);
  const auto& free = GameManager::key_freeSummon;
  const size_t kind = static_cast<size_t>(typeSummon);
  // A free summon left for this kind wins over the paid button, even during the tutorial. The paid
  // button otherwise needs tutorial step 5 or later.
  if (kind < free.size() && free[kind] > 0) {
    Show(freeSummon, true);
    Show(continueSummon, false);
  } else {
    Show(freeSummon, false);
    Show(continueSummon, GameManager::tutorial >= 5);
  }
}

bool InfoSummon::End() {
  if (ended_) return false;
  ended_ = true;
  if (AudioController* a = Audio()) a->SoundButtonAll();
  // The screen must forget this panel before a handler asks for the next summon: Paid and Free
  // both refuse while a panel is open, so a repeat would do nothing.
  if (SummonHero* screen = summonHero.Get()) screen->PanelClosed(this);
  return true;
}

void InfoSummon::OnclickCancel() {
  if (!End()) return;
  if (SummonHero* screen = summonHero.Get()) screen->ProgressTutorial();
  gk::Destroy(gameObject());
}

void InfoSummon::OnclickContinue() {
  if (!End()) return;
  // The screen runs its full set of checks again, price included. If it refuses, for want of coins
  // say, this panel still closes.
  if (SummonHero* screen = summonHero.Get()) {
    switch (typeSummon) {
      case 2: screen->OnclickSummonHero(idSummon); break;
      case 1: screen->OnclickSummonEquipment(idSummon); break;
      default: screen->OnclickSummonMaterial(idSummon); break;
    }
  }
  gk::Destroy(gameObject());
}

void InfoSummon::OnclickContinueFree() {
  if (!End()) return;
  // No size index is passed, since a free summon draws one card whatever the size of the summon
  // before it.
  if (SummonHero* screen = summonHero.Get()) {
    switch (typeSummon) {
      case 2: screen->OnclickSummonHeroFree(); break;
      case 1: screen->OnclickSummonEquipmentFree(); break;
      default: screen->OnclickSummonMaterialFree(); break;
    }
  }
  gk::Destroy(gameObject());
}
