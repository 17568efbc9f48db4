/*
 * Shows a preview of the form about to be built, with a circle scaled to its range. Awake creates
 * the missing parts, and ChangeGraphic picks the stats and the skeleton by build type.
 */
#include "battle/panels/HeroesPrepare.h"

#include "heroes/HeroesPaths.h"
#include "platform/anim/Skeleton.h"
#include "platform/render/SpriteRenderer.h"
#include "state/DataController.h"
#include "state/records/HeroStat.h"

void HeroesPrepare::Awake() {
  // The preview stands on the map, not on the screen.
  if (transform().parent() != nullptr && !graphic) transform().SetParent(nullptr, false);
  // This comes after the parent check, which also tests graphic: created earlier, it would keep
  // the preview under its old parent.
  if (!graphic) {
    gk::GameObject* look = gk::GameObject::Create("Graphic", &transform());
    graphic = look->AddComponent<gk::SkeletonAnimation>();
  }
  if (!circleBuild) {
    gk::GameObject* circle = gk::GameObject::Create("CircleBuild", &transform());
    auto* r = circle->AddComponent<gk::SpriteRenderer>();
    r->SetSprite("UIGamePlay/circle_range");
    r->sortingOrder = 30;
    circleBuild = circle;
  }
}

void HeroesPrepare::ChangeGraphic(int _typeClass, int _typeInClass, int _typeBuild) {
  typeClass = _typeClass;
  typeInClass = _typeInClass;
  typeBuild = _typeBuild;
  // Named heroes are read as class 5, tier 2 by their kind; other build types use the family's
  // first form.
  auto stat = _typeBuild == 1 ? DataController::GetStatHeroByType(5, _typeInClass, 2, 0)
                              : DataController::GetStatHeroByType(_typeClass, 0, 0, 0);
  // Missing stats give range 0, which shrinks the circle to nothing. A range of 450 gives scale
  // 1.5.
  float range = stat != nullptr ? static_cast<float>(stat->range) : 0.0f;
  numberScale = range / 300.0f;
  switch (_typeBuild) {
    case 0: skeleton = heroes_paths::HeroSkeleton(_typeClass, 0, 0); break;
    case 1: skeleton = heroes_paths::HeroSkeleton(5, _typeInClass, 2); break;
    // The defence look exists here for two families: class 0 keeps its own, and any other class
    // takes that of family 4.
    case 2: skeleton = heroes_paths::HeroSkeleton(_typeClass == 0 ? 0 : 4, 4, 1); break;
    default: break;  // keeps the current look
  }
  if (gk::SkeletonAnimation* g = graphic.Get(); g != nullptr && !skeleton.empty()) g->SetSkeletonData(skeleton);
  if (gk::GameObject* circle = circleBuild.Get()) circle->transform().localScale = {numberScale, numberScale, 1};
}
