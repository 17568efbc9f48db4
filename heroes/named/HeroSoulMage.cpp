/*
 * Turns enemy deaths near the hero into soul levels that strengthen its beam. A death event within
 * reach starts a soul's flight along a three-point path, and its arrival adds experience, may
 * raise the level and redraws the bar. If the flight cannot be shown, the experience is credited
 * at once. Level lookups index the table by level minus one, so Init clamps the level before
 * anything reads it. Attacks choose between the plain and the skill clip by a random draw that the
 * clip events renew.
 */
#include <algorithm>
#include <string>

#include "battle/effects/BulletRotate.h"
#include "state/events/EventKeys.h"
#include "enemies/EnemiesController.h"
#include "heroes/named/HeroNamed.h"
#include "heroes/named/NamedRules.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "state/events/EventManager.h"
#include "state/ui/UiKit.h"

const std::array<float, HeroSoulMage::kMaxSoulLevel> HeroSoulMage::kMaxExp = {
    7,   8,   9,   10,  11,  12,  14,  16,  18,  20,  22,  24,  26,  28,  30,  33,  36,  39,  42,  45,
    48,  51,  54,  57,  60,  62,  64,  66,  68,  70,  72,  74,  76,  78,  80,  83,  86,  89,  92,  95,
    98,  101, 104, 107, 110, 112, 114, 116, 118, 120, 122, 124, 126, 128, 130, 133, 136, 139, 142, 145,
    148, 151, 154, 157, 160, 163, 169, 172, 175, 178, 181, 184, 187, 190, 194, 198, 202, 206, 210, 215,
    220, 225, 230, 235, 240, 245, 250, 255, 260, 280, 300, 320, 350, 380, 420, 450, 480, 520, 560, 600};

namespace {
constexpr float kWidgetHeight = 1.15f;
}  // namespace

void HeroSoulMage::Init() {
  // A carried soul level out of range (a corrupt save) is brought back to the table's levels.
  levelSoul = std::clamp(levelSoul, 1, kMaxSoulLevel);
  // Built before the bar is set, so a new label shows the carried level instead of the "Lv.1" it
  // is created with.
  MakeSoulWidgets();
  SetBarClipExp();
  if (IsAwake()) {
    // The awakened beam gains on both terms: at soul level 5 the soul bonus is 1.5 x 4 = 6, on top
    // of the 7 here.
    damageAwake = 7;
    hs = 1.5f;
  }
}

// The label and the bar stand over the hero on the battle's world canvas (none in bare tests).
void HeroSoulMage::MakeSoulWidgets() {
  // An existing label means the widgets are already built, so a second Init adds no duplicates;
  // shadow copies get none.
  if (textLevel || isShadowCreate) return;
  gk::GameObject* world = gk::GameObject::Find("CanvasWorld");
  if (world == nullptr) return;
  gk::GameObject* root = UiKit::Node(world, "SoulMage", {0, 0}, {120, 40});
  root->transform().SetPosition(trans->position() + gk::Vector3{0, kWidgetHeight, 0});
  textLevel = UiKit::Label(root, "TextLevel", "Lv.1", {0, 12}, {120, 24});
  UiKit::Panel(root, "BarBack", {0, -8}, {100, 10}, gk::Color(0, 0, 0, 0.6f));
  gk::Image* bar = UiKit::Panel(root, "ClipExp", {0, -8}, {100, 10}, gk::Color(0.55f, 0.3f, 0.9f, 1));
  bar->type = gk::ImageType::Filled;
  bar->fillMethod = gk::FillMethod::Horizontal;
  clipExp = bar;
  widgets_ = root;
}

void HeroSoulMage::OnEnable() { EventManager::RegisterListener(EventKeys::kEnemyKiller, this, &HeroSoulMage::EnemyKiller); }
void HeroSoulMage::OnDisable() { EventManager::RemoveListener(EventKeys::kEnemyKiller, this, &HeroSoulMage::EnemyKiller); }

// The widgets are made under the world canvas, not under the hero, so they have to be destroyed
// explicitly.
void HeroSoulMage::OnDestroy() {
  if (widgets_) gk::Destroy(widgets_.Get());
}

// Uses the draw left by earlier clip events: with statSkill[0] at 20, a draw of 80 or more plays
// "skill".
void HeroSoulMage::Attack() { SetAnim(named_rules::DrawnAttack(randomAttack, statSkill[0]), false); }

void HeroSoulMage::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  named_rules::RouteSkillEvent(*this, entry, false, [this] { DealDamageGroup(); },
                               [&] { HeroesController::ActiveSkill(entry, e); });
}

// Each soul level past the first adds hs to the beam.
void HeroSoulMage::DealDamage() { named_rules::SoulBeam(*this, hs * static_cast<float>(levelSoul - 1)); }
void HeroSoulMage::DealDamageGroup() { named_rules::GroupStrike(*this); }

void HeroSoulMage::EnemyKiller(const EventParam& param) {
  gk::GameObject* enemy = param.data2.gameObject();
  if (enemy == nullptr) return;
  gk::Vector3 e = enemy->transform().position();
  gk::Vector3 me = trans->position();
  if (gk::Vector2::Distance(e.xy(), me.xy()) >= kSoulReach) return;
  pointPath[2] = me;
  // The bend lies one unit beyond the enemy, on the side away from the mage, at half height: mage
  // (0, 0) and enemy (2, 1) give (3, 0.5).
  pointPath[1] = {me.x < e.x ? e.x + 1 : e.x - 1, (e.y + me.y) / 2, 0};
  pointPath[0] = e;
  gk::GameObject* soul = effSoul.empty() ? nullptr : gk::Instantiate(effSoul, e, 0.0f);
  if (soul == nullptr) {
    CompletePath();  // no soul to show: it arrives at once
    return;
  }
  // The mage may be gone before the soul lands, so the callback holds a Ref and checks it instead
  // of capturing the raw pointer.
  gk::Ref<HeroSoulMage> self(this);
  if (auto* fly = soul->GetComponent<BulletRotate>()) {
    fly->DoToPath(pointPath, this, [self] {
      if (HeroSoulMage* m = self.Get()) m->CompletePath();
    });
  } else {
    gk::Destroy(soul);
    CompletePath();
  }
}

// One soul raises at most one level and the surplus carries over: 7.5 against a need of 7 leaves
// 0.5. At the top level experience no longer grows.
void HeroSoulMage::CompletePath() {
  if (levelSoul < kMaxSoulLevel) {
    exp += kExpPerSoul;
    float need = maxExp[static_cast<size_t>(levelSoul - 1)];
    if (exp >= need) {
      ++levelSoul;
      exp -= need;
    }
  }
  SetBarClipExp();
}

void HeroSoulMage::SetBarClipExp() {
  if (gk::Image* bar = clipExp.Get())
    bar->fillAmount = levelSoul < kMaxSoulLevel ? exp / maxExp[static_cast<size_t>(levelSoul - 1)] : 1.0f;
  if (gk::Text* t = textLevel.Get()) t->text = "Lv." + std::to_string(levelSoul);
}
