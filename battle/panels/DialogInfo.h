#pragma once
// The hero information panel: the description and attack, health and armour of a hero form,
// shown on the side of the screen away from the hero.
#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace gk {
class Text;
}
struct HeroInfo;
class SetDataHeroes;

class DialogInfo : public gk::Component {
 public:
  static constexpr float kScreenMargin = 8;  // pixels kept free between the panel and the screen edge

  gk::Ref<gk::GameObject> UIInfo;
  gk::Ref<gk::Text> textInfo;
  std::array<gk::Ref<gk::Text>, 3> textStat;  // attack, health, armour
  gk::Ref<SetDataHeroes> setDataHeroes;

  void Awake() override;  // builds its texts when the scene gave none
  void ShowInformation(const std::shared_ptr<HeroInfo>& hero, gk::Vector3 position);
  void HideUIInformation();
};
