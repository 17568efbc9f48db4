#pragma once
// The templates of the hero screens, their effects and the item cards, registered by path from one
// table, and the campaign unlock listener made with the title scene.
class HeroTemplates {
 public:
  static void Register();
};
