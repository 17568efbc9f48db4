/*
 * Builds localisation keys from fixed prefixes and decimal ids; Hero also looks its key up, while
 * the others return the key itself.
 */
#include "state/ui/Names.h"

#include "platform/i18n/Localization.h"

// HeroTerm(5, 1, 2) gives "Heroes/Name_Hero5_1_2"; the underscores keep 1, 12 apart from 11, 2.
std::string Names::HeroTerm(int typeClass, int typeInClass, int tier) {
  return "Heroes/Name_Hero" + std::to_string(typeClass) + "_" + std::to_string(typeInClass) + "_" + std::to_string(tier);
}

std::string Names::Hero(int typeClass, int typeInClass, int tier) {
  return gk::Localization::Get(HeroTerm(typeClass, typeInClass, tier));
}

std::string Names::DragonTerm(int type) { return "Dragon/Name_Dragon_" + std::to_string(type); }

std::string Names::AvatarTerm(int id) { return "Avatar/Name_" + std::to_string(id); }

std::string Names::TalentTerm(int tree, int node) {
  return "Talent/Name_Talent" + std::to_string(tree) + "_" + std::to_string(node);
}
