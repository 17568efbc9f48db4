#pragma once
// What the screens call the things a player picks: the localised name of a hero form, a dragon, an
// avatar or a talent, from the same terms on every screen (the hero list, the battle's build
// buttons, the summon cards, the settings board, the talent trees). Ids stay in paths and terms;
// a player reads names.
#include <string>

class Names {
 public:
  // "Heroes/Name_Hero" + class_kind_tier, in decimal.
  static std::string HeroTerm(int typeClass, int typeInClass, int tier);
  static std::string Hero(int typeClass, int typeInClass, int tier);  // the term in the current language
  static std::string DragonTerm(int type);  // "Dragon/Name_Dragon_" + type
  static std::string AvatarTerm(int id);    // "Avatar/Name_" + id
  static std::string TalentTerm(int tree, int node);  // "Talent/Name_Talent" + tree_node
};
