#pragma once
// What the scene bosses share: joining and leaving the live list of enemies by hand (they are not
// live while asleep), and a fortress piece's leaving the battle as a wreck.
#include <string>

#include "platform/core/Object.h"

class EnemiesController;
namespace gk {
class GameObject;
class SpriteRenderer;
}  // namespace gk

namespace boss_support {

void JoinLiveList(gk::GameObject* self);  // once
void LeaveLiveList(gk::GameObject* self);

// Off the focus, the wreck picture shown, collider off, out of the live list, removed for good
// (isRemoved: every later way out does nothing). It stays in the scene; the caller raises what
// its removal raises.
void Wreck(EnemiesController& e, gk::Ref<gk::SpriteRenderer>& sprite, const std::string& spriteDeath);

}  // namespace boss_support
