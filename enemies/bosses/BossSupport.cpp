/*
 * Lets scene bosses enter and leave GameManager::AllEnemies by hand, and takes a destroyed piece
 * out of the fight while its object still exists.
 */
#include "enemies/bosses/BossSupport.h"

#include <algorithm>

#include "battle/scene/UIGamePlayController.h"
#include "enemies/EnemiesController.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"

namespace boss_support {

namespace {

void ShowPicture(gk::Ref<gk::SpriteRenderer>& sprite, const std::string& path) {
  if (gk::SpriteRenderer* s = sprite.Get(); s != nullptr && !path.empty()) s->SetSprite(path);
}

}  // namespace

void LeaveLiveList(gk::GameObject* self) {
  auto& all = GameManager::AllEnemies;
  // Matches by raw pointer and erases every match; an object that is not listed changes nothing.
  all.erase(std::remove_if(all.begin(), all.end(), [self](const gk::Ref<gk::GameObject>& r) { return r.raw() == self; }),
            all.end());
}

void JoinLiveList(gk::GameObject* self) {
  auto& all = GameManager::AllEnemies;
  if (std::ranges::none_of(all, [self](const gk::Ref<gk::GameObject>& r) { return r.raw() == self; }))
    all.emplace_back(self);
}

void Wreck(EnemiesController& e, gk::Ref<gk::SpriteRenderer>& sprite, const std::string& spriteDeath) {
  e.isRemoved = true;
  e.isDeath = true;
  // The focus is cleared only if this piece holds it, so a selection on another enemy survives.
  if (UIGamePlayController* ui = e.UIGamePlay.Get(); ui != nullptr && ui->generalTarget.Get() == e.gameObject())
    ui->UnTargetGeneral();
  ShowPicture(sprite, spriteDeath);
  if (e.box != nullptr) e.box->SetEnabled(false);
  LeaveLiveList(e.gameObject());
}

}  // namespace boss_support
