/*
 * Builds a practice battle from code and keeps a tally of it. Start raises the battle flags,
 * places the units, the pikes with their dragons and last the dummies, then starts two repeating
 * timers. Dummies enter themselves in GameManager::AllEnemies, and a hit on one lands in its taken
 * map under the hero credited. Scratch compares each unit's health with lastHealth_ to find heals,
 * then hurts the healthier ones; Report prints what Dealt reads from both tallies.
 */
#include "heroes/dev/TrainingGround.h"

#include <algorithm>
#include <string>

#include "heroes/HeroesPaths.h"
#include "heroes/base/HeroesController.h"
#include "heroes/dragon/DragonController.h"
#include "heroes/dragon/DragonPaths.h"
#include "heroes/named/HeroNamed.h"
#include "heroes/units/HeroUnits.h"
#include "heroes/units/UnitTable.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/records/DragonInfo.h"
#include "state/stats/SetDataDragon.h"

namespace {

constexpr int kDummies = 4;
constexpr float kCellStep = 1.6f;
constexpr float kUnitRow = 0.6f;
constexpr float kLaneY = -0.3f;
constexpr float kFormRow = -1.0f;  // the upgraded forms, below the lane
constexpr float kFormStep = 0.6f;
constexpr int kFormsPerRow = 20;  // a row spans the dummies' lane; further forms start a new row
constexpr float kFormRowStep = 0.5f;
constexpr float kPikeRow = 1.2f;  // the pikes and their dragons, above the units within their reach
constexpr float kPikeStep = 1.2f;
constexpr int kPikeForm = 5;      // the named pike hero, as built

// Stats of a tier-0 unit: its stat row at star 0, or a fallback that lets it fight.
void SetUp(HeroesController& h) {
  auto stat = DataController::GetStatHeroByType(h.typeClass, h.typeInClass, h.level, 0);
  if (stat == nullptr) {
    gk::LogWarning("TrainingGround: no stat row for family " + std::to_string(h.typeClass) + "; fallback stats");
    h.SetData(300, 30, 3, 1.8f);
    return;
  }
  // The row holds range in hundredths of a unit: 180 becomes 1.8, the same range the fallback
  // gives.
  h.SetData(static_cast<float>(stat->hp), static_cast<float>(stat->attack), static_cast<float>(stat->armor),
            static_cast<float>(stat->range) / 100.0f);
}

}  // namespace

// [SECTION] Dummy

void TrainingDummy::Awake() {
  trans = &transform();
  box = GetComponent<gk::BoxCollider2D>();
  GameManager::AllEnemies.emplace_back(gameObject());
}

void TrainingDummy::Update() {
  if (stopMove) return;
  gk::Vector3 p = trans->position();
  p.x += speed * gk::Time::deltaTime;
  // The overshoot past laneEnd is dropped rather than carried over; at the default 0.8 units per
  // second the 12-unit lane takes 15 s.
  if (p.x > laneEnd) p.x = laneStart;
  trans->SetPosition(p);
}

void TrainingDummy::OnDestroy() {
  auto& all = GameManager::AllEnemies;
  std::erase_if(all, [this](const gk::Ref<gk::GameObject>& r) { return r.Get() == gameObject() || !r; });
}

void TrainingDummy::get_hit(float _damage, bool, HeroesController* heroCon) {
  if (_damage <= 0) return;
  // The whole hit counts, even beyond the health left: 50 on a dummy with 10 left adds 50. A null
  // heroCon is a key like any other and gathers the dragons' damage.
  taken[heroCon] += _damage;
  currentHealth -= _damage;
  // A dummy never dies: it stands up again at the start of the lane.
  if (currentHealth <= 0) {
    currentHealth = healthMax;
    trans->SetPosition({laneStart, trans->position().y, 0});
  }
}

// [SECTION] Ground

void TrainingGround::Start() {
  GameManager::isStartGame = true;
  GameManager::isStop = false;
  if (GameManager::openRadius < 1) GameManager::openRadius = 1;
  for (int family = 0; family < 5; ++family) {
    // Families 0 to 4 land at x -3.2, -1.6, 0, 1.6 and 3.2, centred on family 2.
    float x = (static_cast<float>(family) - 2) * kCellStep;
    gk::GameObject* go = gk::Instantiate(heroes_paths::HeroTemplate(family, 0, 0), {x, kUnitRow, 0});
    auto* h = go != nullptr ? go->GetComponent<HeroesController>() : nullptr;
    if (h == nullptr) {
      gk::LogError("TrainingGround: unit of family " + std::to_string(family) + " is missing");
      continue;
    }
    SetUp(*h);
    units.emplace_back(h);
    // Taken after SetUp: the health a unit starts with is the baseline, otherwise the first
    // Scratch would count it as healed from zero.
    lastHealth_[h] = h->currentHealth;
  }
  // Every upgraded form with a table row stands in rows below the lane.
  int placed = 0;
  for (const std::string& table : hero_units::HeroTables())
    for (const UnitRow& row : UnitTable::Load(table).rows) {
      if (!IsUpgradedForm(row)) continue;
      // Rows of kFormsPerRow, alternately below and above the lane and further out each time,
      // so that every form stands within reach of the dummies.
      int line = placed / kFormsPerRow;
      // placed rises here, after line was computed from it and before the unit is known to exist,
      // so a failed form leaves a gap. With placed at 45, line is 2, x is -5.7 + 0.6 * 5 = -2.7
      // and y is -1.5.
      float x = -5.7f + kFormStep * static_cast<float>(placed++ % kFormsPerRow);
      float out = kFormRow - kFormRowStep * static_cast<float>(line / 2);
      // Odd lines mirror out around the lane: out -1.0 gives -0.6 + 1.0 = 0.4, as far above -0.3
      // as -1.0 is below it.
      float y = line % 2 == 0 ? out : 2 * kLaneY - out;
      gk::GameObject* go = gk::Instantiate(row.path, {x, y, 0});
      auto* h = go != nullptr ? go->GetComponent<HeroesController>() : nullptr;
      if (h == nullptr) continue;
      SetUp(*h);
      units.emplace_back(h);
      lastHealth_[h] = h->currentHealth;
    }
  PlaceDragons();
  for (int i = 0; i < kDummies; ++i) {
    gk::GameObject* go = gk::GameObject::Create("Dummy" + std::to_string(i));
    go->tag = "Enemy";
    go->layer = gk::LayerMask::NameToLayer("Enemy");
    go->transform().localPosition = {-6.0f + 3.0f * static_cast<float>(i), kLaneY, 0};
    go->AddComponent<gk::SpriteRenderer>()->SetSprite("IconEnemies/Dummy");
    auto* box = go->AddComponent<gk::BoxCollider2D>();
    box->size = {0.4f, 0.6f};
    // The collider is added first because the dummy's Awake fetches it.
    auto* d = go->AddComponent<TrainingDummy>();
    d->healthMax = d->currentHealth = 600;
    dummies.emplace_back(d);
  }
  InvokeRepeating("Scratch", kScratchEvery, kScratchEvery, [this] { Scratch(); });
  InvokeRepeating("Report", kReportEvery, kReportEvery, [this] { Report(); });
}

void TrainingGround::PlaceDragons() {
  int placed = 0;
  for (int kind = 0; kind < dragon_paths::kKinds; ++kind)
    for (int star : kDragonStars) {
      float x = -5.4f + kPikeStep * static_cast<float>(placed++);
      gk::GameObject* pikeGo = gk::Instantiate(heroes_paths::HeroTemplate(5, kPikeForm, 0), {x, kPikeRow, 0});
      auto* pike = pikeGo != nullptr ? pikeGo->GetComponent<HeroPike>() : nullptr;
      if (pike == nullptr) {
        gk::LogError("TrainingGround: the pike hero is missing");
        // Every slot uses this same pike template, so one failure ends the placing; a missing
        // dragon below costs only its own slot and leaves its pike standing.
        return;
      }
      SetUp(*pike);
      units.emplace_back(pike);
      lastHealth_[pike] = pike->currentHealth;
      const std::string path = dragon_paths::Template(kind, star);
      gk::GameObject* go = gk::Instantiate(path, {x + 0.45f, kPikeRow + 0.4f, 0});
      auto* dragon = go != nullptr ? go->GetComponent<DragonController>() : nullptr;
      if (dragon == nullptr) {
        gk::LogError("TrainingGround: dragon \"" + path + "\" is missing");
        continue;
      }
      // A level-0 dragon of that star count.
      DragonInfo info;
      info.type = kind;
      info.star = star;
      SetDataDragon stats;
      if (!stats.SetDataInfo(kind, info)) {
        stats.sumHp = 600;
        stats.sumAtk = 50;
        stats.radius = 3;
        stats.star = star;
      }
      dragon->SetData(stats.sumHp, stats.sumAtk, stats.radius, star, nullptr, pike);
      go->transform().SetParent(&pike->transform(), true);
      dragons.emplace_back(dragon);
    }
}

// The path has to equal the one HeroTemplate builds from the row's own class, form and tier, which
// keeps out rows filed under another path.
bool TrainingGround::IsUpgradedForm(const UnitRow& row) {
  const int cls = row.Int("typeClass"), tier = row.Int("level");
  return tier >= 1 && cls <= 4 && row.path == heroes_paths::HeroTemplate(cls, row.Int("typeInClass"), tier) &&
         gk::Templates::Exists(row.path);
}

void TrainingGround::Scratch() {
  for (const auto& u : units) {
    HeroesController* h = u.Get();
    if (h == nullptr) continue;
    // Heals show as health gained between two scratches.
    if (h->currentHealth > lastHealth_[h]) healed_[h] += h->currentHealth - lastHealth_[h];
    // At half health or below a unit is spared: with healthMax 300, 151 is scratched and 150 is
    // not.
    if (h->currentHealth > h->healthMax * 0.5f) h->get_hitEnemy(kScratch, true, false);
    // Stored after the scratch, so the next round compares with the lowered health. Going from 200
    // to 230 in between counts as 30 healed; a loss in the same span offsets the gain, since just
    // the net change is seen.
    lastHealth_[h] = h->currentHealth;
  }
}

float TrainingGround::Dealt(const HeroesController* unit) const {
  // The one healer of the row is credited with every heal.
  if (unit != nullptr && unit->isBuff) {
    float total = 0;
    // healed_ is keyed by the unit that gained health, not by who healed it, hence the sum over
    // all of it.
    for (const auto& [hero, amount] : healed_) total += amount;
    return total;
  }
  float total = 0;
  for (const auto& d : dummies)
    if (const TrainingDummy* dummy = d.Get()) {
      auto it = dummy->taken.find(unit);
      if (it != dummy->taken.end()) total += it->second;
    }
  return total;
}

// Units that are gone drop out of the line; the amounts are running totals since the start, cut to
// whole numbers.
void TrainingGround::Report() const {
  std::string line = "TrainingGround at " + std::to_string(static_cast<int>(gk::Time::time)) + " s:";
  for (const auto& u : units)
    if (const HeroesController* h = u.Get())
      line += " " + h->gameObject()->name + " " + std::to_string(static_cast<int>(Dealt(h)));
  if (!dragons.empty()) line += " dragons " + std::to_string(static_cast<int>(Dealt(nullptr)));
  gk::LogInfo(line);
}

void TrainingGround::OnDestroy() { GameManager::isStartGame = false; }

void AddDevCamera() {
  gk::GameObject* cam = gk::GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().localPosition = {0, 0, -10};
  cam->AddComponent<gk::Camera>()->orthographicSize = 3.6f;
}

void BuildTrainingGround(gk::Scene&) {
  AddDevCamera();
  gk::GameObject::Create("TrainingGround")->AddComponent<TrainingGround>();
}
