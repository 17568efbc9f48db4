/*
 * Gathers the template paths of the hub's screens as compile-time strings, with no state and no
 * functions. Most are literals under Main/, while a few repeat a constant owned by the results or
 * settings code, so that such a path is written in one place only.
 */
#pragma once
// Resource paths of the screens the hub opens, one constant per screen. Each screen's folder names
// its template by these, so the hub and the template cannot drift apart; a screen needs this header,
// not the hub's controller, to name itself.
#include "battle/results/ResultPaths.h"
#include "state/settings/SettingsTemplates.h"

// The compiler can't check these strings against the templates, so a changed path shows up only
// when the screen is opened.
struct HubPaths {
  static constexpr const char* kSummon = "Main/summonHero";
  static constexpr const char* kHero = "Main/systemHero";
  static constexpr const char* kBag = "Main/systemBag";
  static constexpr const char* kPiece = "Main/systemPiece";
  static constexpr const char* kQuest = "Main/systemQuest";
  static constexpr const char* kNewbieQuest = "Main/systemNewbieQuest";
  static constexpr const char* kFirstPurchase = "Main/firstPurchase";
  static constexpr const char* kStarterPack = "Main/starterPack";
  static constexpr const char* kWeaponPack = "Main/weaponPack";
  static constexpr const char* kBeginnerPack = "Main/beginnerPack";
  static constexpr const char* kGemPackage = "Main/gemPackage";
  // Easy to mix up with kGemPackage above: this one is systemPackage, that one gemPackage, and
  // they are separate templates.
  static constexpr const char* kPack = "Main/systemPackage";
  static constexpr const char* kDailyReward = "Main/dailyReward";
  static constexpr const char* kDailyRewardLoop = "Main/dailyRewardLoop";
  static constexpr const char* kPub = "Main/systemPub";
  static constexpr const char* kShop = "Main/systemShop";
  // Shared with the battle results code, so both name the same endless screen.
  static constexpr const char* kEndless = ResultPaths::kSystemEndless;
  static constexpr const char* kCraft = "Main/systemCraft";
  static constexpr const char* kTalent = "Main/systemTalent";
  static constexpr const char* kArena = "Main/systemArena";
  static constexpr const char* kBattlePass = "Main/systemBattlePass";
  static constexpr const char* kValueGift = "Main/valueGift";
  static constexpr const char* kLuckyWheel = "Main/luckyWheel";
  static constexpr const char* kEvent = "Main/systemEvent";
  static constexpr const char* kGift = "Main/systemGift";
  static constexpr const char* kVip = "Main/systemVIP";
  static constexpr const char* kLibrary = "Main/systemLbr";
  static constexpr const char* kDragonCave = "Main/systemDragonCave";
  // This path, kSetting and kEnterName belong to SettingsTemplates; change them there and the hub
  // follows.
  static constexpr const char* kCommunity = SettingsTemplates::kSystemCommunity;
  static constexpr const char* kSetting = SettingsTemplates::kSystemSetting;
  static constexpr const char* kBuyGem = "Main/buyGem";
  static constexpr const char* kBuyCoin = "Main/buyCoin";
  static constexpr const char* kBuyKey = "Main/buyKeySummon";
  static constexpr const char* kEnterName = SettingsTemplates::kEnterYourName;
  // The start of an image path rather than a screen's template, so it can't be opened like the
  // others.
  static constexpr const char* kAvatarPrefix = "ImageAvatar/head_icon";
};
