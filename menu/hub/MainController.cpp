/*
 * Builds the hub between battles from the saved global state and opens its screens. Start reads
 * the saved flags once in a fixed order; afterwards buttons and closing screens drive the hub,
 * while Update keeps the currency counters current. A handler that opens a screen hands its
 * template path to OpenScreen, which records the object in open_ and puts a HubScreenWatch on it.
 * When that object is destroyed the watch calls ScreenClosed, which runs RefreshHub. The offer
 * buttons and the automatic offers share GameManager::promoPackage, so the refresh has to run
 * before CheckPromoPackage picks an offer.
 */
#include "menu/hub/MainController.h"

#include "battle/results/SystemEndless.h"

#include "menu/MenuScenes.h"
#include "menu/hub/HubScreen.h"
#include "menu/tutorial/TutorialController.h"
#include "menu/tutorial/TutorialSteps.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/services/Services.h"
#include "platform/ui/RectTransform.h"
#include "stage_tables/StageMaps.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/StateTemplates.h"
#include "state/settings/EnterYourName.h"
#include "state/settings/SystemSetting.h"
#include "state/sound/AudioController.h"
#include "state/ui/UiKit.h"

std::string HubGates::StageLabel(int stageIndex) { return StageMaps::Label(stageIndex); }

// Put by the hub on every screen it opens: tells the hub once, when the screen is really destroyed.
// A hub that is itself going (a scene load) hears nothing.
class HubScreenWatch final : public gk::Component {
 public:
  gk::Ref<MainController> hub;
  void OnDestroy() override {
    MainController* m = hub.Get();
    if (m != nullptr && m->gameObject() != nullptr && !m->gameObject()->IsDestroying()) m->ScreenClosed();
  }
};

// [SECTION] Start-up and the frame step

void MainController::Start() {
  SetVIP();
  CheckQuestSystem();
  CalculatorDayValueGift();
  RefreshNewDay();
  SetAvatar();
  SetTextNickName();
  RefreshHub();
  ProgressTutorial();
  CheckAds();
  CheckEventBattlePass();
  CheckEndLess();
  CheckEventMonthly();
  CheckPromotionFeature();
  CheckNickName();
  // Must come before CheckOpenArena, whose gate reads isBlock. If CheckNickName has already put up
  // the name dialog, the arena gate's own request for it finds it open and adds no second one.
  CheckBlock();
  CheckOpenArena();
  CheckBtnMain();
  CheckPromoPackage();
}

void MainController::Update() { SetCounters(); }

void MainController::SetCounters() {
  const std::pair<gk::Text*, int> counters[] = {{textCoin.Get(), GameManager::totalCoin},
                                                {textGem.Get(), GameManager::totalGem},
                                                {textKeySummon.Get(), GameManager::totalKeySummon},
                                                {textSoulStone.Get(), GameManager::totalSoulStone}};
  for (auto [text, value] : counters)
    if (text != nullptr) text->text = std::to_string(value);
}

// [SECTION] Call-backs and visibility

int MainController::VipLevel() const {
  // The level is 1-based while the privilege table is 0-based, so a level equal to the table size
  // is still valid. With 8 rows, level 8 reads row 7, and levels 9 and -1 both count as 0.
  if (vipInfo == nullptr) return 0;
  int level = vipInfo->levelVIP;
  if (level >= 0 && level <= static_cast<int>(GameManager::dataPrivilegesVIP.size())) return level;
  if (!warnedVip_) {
    warnedVip_ = true;
    gk::LogError("Hub: saved VIP level " + std::to_string(level) + " is outside 0-8; counted as no VIP");
  }
  return 0;
}

void MainController::SetVIP() {
  vipInfo = DataController::GetInfoVip();
  // A freshly fetched record may be logged again if its level is out of range. The flag otherwise
  // holds VipLevel to one message, however often it is asked.
  warnedVip_ = false;
  if (gk::Text* t = textVIP.Get()) t->text = "VIP " + std::to_string(vipInfo != nullptr ? vipInfo->levelVIP : 0);
  SetSlotBag();
}

void MainController::SetSlotBag() {
  int level = VipLevel();
  // Column 1 of the privilege row is added to a base of 50 slots: a row holding 20 there gives 70.
  // Level 0 must not reach the table, since level - 1 would be a negative index.
  GameManager::totalSlotBag = 50 + (level >= 1 ? GameManager::dataPrivilegesVIP[level - 1][1] : 0);
}

void MainController::SetAvatar() {
  int avatar = GameManager::avatar;
  // The correction is made on a local copy, so the saved avatar number stays as it was and only
  // the picture falls back.
  if (avatar < 0 || avatar >= StateTemplates::kAvatarCount) {
    gk::LogError("Hub: saved avatar " + std::to_string(avatar) + " does not exist; showing avatar 0");
    avatar = 0;
  }
  if (gk::Image* img = imgAvatar.Get()) {
    img->SetSprite(HubPaths::kAvatarPrefix + std::to_string(avatar));
    img->SetNativeSize();
  }
}

void MainController::SetTextNickName() {
  UiKit::PlayerName(textNickName.Get(), GameManager::nickName);
}

void MainController::Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

// This only hides the button and never shows it again, so the scene must start with it active. At
// key_stage 7 it is hidden, at 8 it is left alone. Slot 0 of promoPackage is the starter pack's
// place in kOffers; marking it once the pack is taken keeps CheckPromoPackage from offering it.
void MainController::SetBtnStarterPack() {
  if (GameManager::starterPack == 1) GameManager::promoPackage[0] = 1;
  if (GameManager::starterPack == 1 || GameManager::key_stage <= 7) Show(btnStarterPack, false);
}

void MainController::SetBtnWeaponPack() {
  // Slot 1 is the weapon pack's place in the kOffers order of CheckPromoPackage.
  if (GameManager::weaponPack == 1) GameManager::promoPackage[1] = 1;
  if (GameManager::weaponPack == 1 || GameManager::key_stage <= 7) Show(btnWeaponPack, false);
}

void MainController::SetBtnBeginnerPack() {
  if (GameManager::beginnerPack == 1 || GameManager::key_stage <= 7) Show(btnBeginnerPack, false);
}

void MainController::SetBtnDailyGift() {
  if (GameManager::key_stage <= 1) Show(btnDailyGift, false);
}

void MainController::SetBtnValueGift() {
  if (GameManager::key_stage <= 3) Show(btnValueGift, false);
}

void MainController::SetBtnLuckyWheel() {
  if (GameManager::key_stage <= 5) Show(btnLuckyWheel, false);
}

void MainController::SetBtnMonthlyPackage() {
  // Slot 2 belongs to the gem package screen in CheckPromoPackage, so a saved monthly package time
  // above 0 also stops that automatic offer. It is marked whatever the stage, even while the
  // button is hidden.
  if (GameManager::saveTimeMonthlyPackage > 0) GameManager::promoPackage[2] = 1;
  if (GameManager::key_stage <= 11) Show(btnMonthlyPackage, false);
}

void MainController::SetBtnFirstPurchase() {
  if (GameManager::isFirstPurchase == 1) Show(btnFirstPurchase, false);
}

void MainController::CheckAds() {
  gk::Ads& ads = gk::Services::Ads();
  // The AdsRemoved test keeps the call from being repeated on each hub start after the first
  // purchase.
  if (GameManager::isFirstPurchase == 1 && !ads.AdsRemoved()) ads.RemoveAds();
}

void MainController::CheckPromotionFeature() {
  // A flag of 1 is waiting and 2 has been promoted. One start promotes at most one feature, the
  // lowest waiting index: {2, 1, 1} opens the value gift and becomes {2, 2, 1}, leaving the lucky
  // wheel for a later start.
  auto& flags = GameManager::promotionFeature;
  for (size_t i = 0; i < flags.size(); ++i) {
    if (flags[i] != 1) continue;
    static const char* const kScreens[] = {HubPaths::kDailyReward, HubPaths::kValueGift, HubPaths::kLuckyWheel};
    // A promoted screen whose template is not registered keeps its flag: the promotion shows on a
    // start where the screen can open.
    if (i < std::size(kScreens)) {
      // The daily reward has two templates. The path tested here must follow the same
      // countDailyReward rule as OnclickDailyReward, or the check would pass for one form and the
      // other would be opened.
      const std::string path = i == 0 && GameManager::countDailyReward != 0 ? HubPaths::kDailyRewardLoop : kScreens[i];
      if (!IsRegistered(path, Origin::Automatic)) return;
    }
    flags[i] = 2;
    ShowPromotion(static_cast<int>(i));
    return;
  }
}

void MainController::ShowPromotion(int index) {
  switch (index) {
    case 0: OnclickDailyReward(); break;
    case 1: OnclickValueGift(); break;
    case 2: OnclickLuckyWheel(); break;
    default: break;
  }
}

void MainController::CheckNickName() {
  if (GameManager::tutorial > 10 && GameManager::nickName.empty()) OpenEnterName();
}

// Sets the flag from 65000 gems or 101 soul stones upwards. It does not clear it when the totals
// fall again.
void MainController::CheckBlock() {
  if (GameManager::totalGem > 64999 || GameManager::totalSoulStone > 100) GameManager::isBlock = 1;
}

void MainController::CheckOpenArena() {
  if (GameManager::nextArena != 1) return;
  // Without the template the request stays at 1 and is tried again on a later hub start.
  if (!IsRegistered(HubPaths::kArena, Origin::Automatic)) return;
  // Cleared before the gate runs, so a request that the gate refuses is used up as well and does
  // not return on the next visit.
  GameManager::nextArena = 0;
  OnclickArena();
}

void MainController::CheckBtnMain() {
  const int stage = GameManager::key_stage;
  Show(btnTalent, stage >= HubGates::kTalent);
  // The order must match bgName and lockName, which are read with the same index. At stage 11 the
  // first three show their name plates and the last two show their locks.
  const int thresholds[] = {HubGates::kPub, HubGates::kShop, HubGates::kEndless, HubGates::kBlackSmith, HubGates::kArena};
  for (size_t i = 0; i < bgName.size(); ++i) {
    Show(bgName[i], stage >= thresholds[i]);
    Show(lockName[i], stage < thresholds[i]);
  }
}

void MainController::CheckPromoPackage() {
  if (GameManager::key_stage < HubGates::kOfferPromotion) return;
  // Visits are counted only from the gate stage on, and an odd count ends here: the first counted
  // visit offers nothing, the second may, the third does not.
  GameManager::countMain += 1;
  if (GameManager::countMain % 2 == 1) return;
  static const char* const kOffers[] = {HubPaths::kStarterPack, HubPaths::kWeaponPack, HubPaths::kGemPackage,
                                        HubPaths::kPack, HubPaths::kBattlePass};
  auto& flags = GameManager::promoPackage;
  // Takes the first offer whose flag is still 0 and marks it, so each is offered once: {1, 1, 0,
  // 0, 0} picks index 2, the gem package. An unregistered template ends the search with its flag
  // untouched, so later offers wait behind it.
  for (size_t i = 0; i < flags.size() && i < std::size(kOffers); ++i) {
    if (flags[i] != 0) continue;
    if (!IsRegistered(kOffers[i], Origin::Automatic)) return;
    flags[i] = 1;
    _idPromo = static_cast<int>(i);
    break;
  }
  // _idPromo is still -1 when every offer was already marked, and then no case matches. The case
  // numbers must keep the order of kOffers.
  switch (_idPromo) {
    case 0: OnclickStarterPack(); break;
    case 1: OnclickWeaponPack(); break;
    case 2: OnclickGemPackage(); break;
    case 3: OnclickPack(); break;
    case 4: OnclickBattlePass(); break;
    default: break;
  }
}

// [SECTION] Tutorial

void MainController::ProgressTutorial() {
  const int stage = TutorialSteps::ReadStage();
  switch (stage) {
    case 0: TutorialSelectMap(); break;
    case 1: case 2: case 3: TutorialSummon(); break;
    case 4: case 5: case 6: TutorialHero(); break;
    default: break;
  }
  // Stages 7 to 9 have no hub pointer but still keep the top buttons hidden; from stage 10 they
  // are left as the scene has them.
  if (stage <= 9) Show(btnAllTop, false);
}

void MainController::TutorialSelectMap() {
  // ShowTutorial comes first because it fills tutorialCon, which the text call then uses. The
  // summon and hero steps depend on the same order.
  ShowTutorial(btnFight.Get());
  if (TutorialController* con = tutorialCon.Get()) con->SettextMain("left", 0);
}

void MainController::TutorialSummon() {
  ShowTutorial(btnSummon.Get());
  if (TutorialController* con = tutorialCon.Get()) con->SettextMain("up", 4);
}

void MainController::TutorialHero() {
  ShowTutorial(btnHero.Get());
  if (TutorialController* con = tutorialCon.Get()) con->SettextMain("right", 8);
}

// Every hub pointer stands on the step 0 of its stage. One pointer at a time: a second call while
// one is shown leaves it.
void MainController::ShowTutorial(gk::GameObject* btn) {
  // The result is stored only when it is not null, so a call that makes no new pointer keeps the
  // controller already held in tutorialCon.
  if (TutorialController* con = TutorialController::PointOnce(tu, PointHigh(), btn, TutorialController::Form::Listener, 0,
                                                              [this](TutorialController& c) { c.MainControllerTut(this); }))
    tutorialCon = con;
}

void MainController::BtnSummonComeBack() { TutorialController::ComeBack(btnSummon.Get(), pointBg.Get()); }
void MainController::BtnHeroComeBack() { TutorialController::ComeBack(btnHero.Get(), pointBtnLowerLeft.Get()); }

// [SECTION] Opening screens

gk::Transform* MainController::PointHigh() const {
  gk::GameObject* go = pointHigh.Get();
  return go != nullptr ? &go->transform() : nullptr;
}

gk::Transform* MainController::PointMid() const {
  gk::GameObject* go = pointMid.Get();
  return go != nullptr ? &go->transform() : nullptr;
}

gk::GameObject* MainController::OpenScreenAt(const std::string& path) const {
  // Entries are not erased when a screen goes, so finding the path is not enough: the object must
  // still exist and not be in the middle of being destroyed. A later OpenScreen overwrites the old
  // entry.
  auto it = open_.find(path);
  if (it == open_.end()) return nullptr;
  gk::GameObject* go = it->second.Get();
  return go != nullptr && !go->IsDestroying() ? go : nullptr;
}

void MainController::Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

void MainController::Toast(const std::string& term) { GameManager::ShowNotification(gk::Localization::Get(term), PointHigh()); }

// The threshold serves as the stage index of the label, so kPub, 4, names stage "1-5" in the
// message.
void MainController::LockedToast(int thresholdStage) {
  GameManager::ShowNotification(
      gk::Localization::Format("Notification/Notifice_UnlockFeature", {HubGates::StageLabel(thresholdStage)}), PointHigh());
}

// The origin changes only the log text here; whether the player gets a toast is decided in
// OpenScreen.
bool MainController::IsRegistered(const std::string& path, Origin origin) const {
  if (gk::Templates::Exists(path)) return true;
  gk::LogWarning("Hub: screen '" + path + "' is not part of this build yet" +
                 (origin == Origin::Tap ? std::string() : std::string(" (not promoted)")));
  return false;
}

// A non-null result means a screen was built by this very call. Callers rely on that to do their
// first-time set-up, so an already open screen must give nullptr and not its object.
gk::GameObject* MainController::OpenScreen(const std::string& path, Parent parent, Pass pass, Origin origin) {
  if (OpenScreenAt(path) != nullptr) return nullptr;  // a double or queued tap
  if (!IsRegistered(path, origin)) {
    if (origin == Origin::Tap) Toast("Notification/Notifice_NextVersion");
    return nullptr;
  }
  gk::Transform* anchor = parent == Parent::Mid ? PointMid() : PointHigh();
  gk::GameObject* go = gk::Instantiate(path, anchor);
  if (go == nullptr) return nullptr;  // logged by Instantiate
  // Recorded and watched before SetParam runs, so the screen can already be found by its path
  // while it sets itself up, and its destruction from then on is reported to the hub.
  open_[path] = go;
  go->AddComponent<HubScreenWatch>()->hub = this;
  // Both hands over the pop-up anchor and the hub, PointOnly the anchor with a null hub. Nothing
  // leaves the set-up to the caller, for screens whose own type takes the parameters.
  if (pass != Pass::Nothing) {
    if (auto* screen = go->GetComponent<HubScreen>()) screen->SetParam(PointHigh(), pass == Pass::Both ? this : nullptr);
  }
  go->transform().SetAsLastSibling();
  // Only the width is scaled by the aspect ratio; height and depth stay at 1.
  go->transform().localScale = {GameManager::aspectRatio, 1, 1};
  go->transform().localPosition = gk::Vector3::zero();
  if (auto* rt = go->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition({0, 0});
  return go;
}

// [SECTION] Buttons

void MainController::OnclickFight() {
  Click();
  // The map is a scene and not a template, so it cannot go through OpenScreen and repeats the
  // registration check and toast here.
  if (!gk::SceneManager::IsRegistered(MenuScenes::kSelectMap)) {
    gk::LogWarning(std::string("Hub: scene '") + MenuScenes::kSelectMap + "' is not part of this build yet");
    Toast("Notification/Notifice_NextVersion");
    return;
  }
  gk::SceneManager::LoadScene(MenuScenes::kSelectMap);
}

void MainController::OnclickSummon() {
  Click();
  OpenScreen(HubPaths::kSummon, Parent::Mid);
}

void MainController::OnclickHero() {
  Click();
  // Shown only when this tap built the list. The next refresh hides the counter in
  // SetPointRedHero, and ScreenClosed brings it back if the list is still open.
  if (OpenScreen(HubPaths::kHero, Parent::Mid) != nullptr) Show(bgSoulStone, true);
}

void MainController::OnclickBag() {
  Click();
  OpenScreen(HubPaths::kBag, Parent::Mid);
}

void MainController::OnclickSoulHeroBag() {
  Click();
  OpenScreen(HubPaths::kPiece, Parent::Mid);
}

void MainController::OnclickMission() {
  Click();
  OpenScreen(HubPaths::kQuest, Parent::Mid);
}

void MainController::OnclickNewbieQuest() {
  Click();
  OpenScreen(HubPaths::kNewbieQuest, Parent::Mid);
}

void MainController::OnclickFirstPurchase() {
  Click();
  OpenScreen(HubPaths::kFirstPurchase, Parent::Mid);
}

void MainController::OnclickStarterPack() {
  Click();
  OpenScreen(HubPaths::kStarterPack, Parent::Mid);
}

void MainController::OnclickWeaponPack() {
  Click();
  OpenScreen(HubPaths::kWeaponPack, Parent::Mid);
}

void MainController::OnclickBeginnerPack() {
  Click();
  OpenScreen(HubPaths::kBeginnerPack, Parent::Mid);
}

void MainController::OnclickGemPackage() {
  Click();
  OpenScreen(HubPaths::kGemPackage, Parent::Mid);
}

void MainController::OnclickPack() {
  Click();
  OpenScreen(HubPaths::kPack, Parent::Mid);
}

void MainController::OnclickDailyReward() {
  Click();
  // Both forms are the same screen: one open at a time.
  if (OpenScreenAt(HubPaths::kDailyReward) != nullptr || OpenScreenAt(HubPaths::kDailyRewardLoop) != nullptr) return;
  // The path depends on countDailyReward, which can change while the screen is up. OpenScreen
  // compares a single path, so it would not notice the other form by itself.
  OpenScreen(GameManager::countDailyReward != 0 ? HubPaths::kDailyRewardLoop : HubPaths::kDailyReward, Parent::Mid);
}

void MainController::OnclickPub() {
  Click();
  if (GameManager::key_stage < HubGates::kPub) return LockedToast(HubGates::kPub);
  OpenScreen(HubPaths::kPub, Parent::Mid);
}

void MainController::OnclickShop() {
  Click();
  if (GameManager::key_stage < HubGates::kShop) return LockedToast(HubGates::kShop);
  OpenScreen(HubPaths::kShop, Parent::Mid);
}

void MainController::OnclickEndless() {
  Click();
  if (GameManager::key_stage < HubGates::kEndless) return Toast("Notification/Notifice_UnlockEndless");
  // The lobby gets the anchor and the hub through its own SystemEndless type. A second tap while
  // it is open yields nullptr and does not set it up again.
  if (gk::GameObject* go = OpenScreen(HubPaths::kEndless, Parent::Mid))
    if (auto* lobby = go->GetComponent<SystemEndless>()) lobby->SetParam(PointHigh(), this);
}

void MainController::OnclickBlackSmith() {
  Click();
  if (GameManager::key_stage < HubGates::kBlackSmith) return LockedToast(HubGates::kBlackSmith);
  OpenScreen(HubPaths::kCraft, Parent::Mid);
}

void MainController::OnclickTalent() {
  Click();
  if (GameManager::key_stage < HubGates::kTalent) return LockedToast(HubGates::kTalent);
  OpenScreen(HubPaths::kTalent, Parent::High);
}

void MainController::OnclickArena() {
  Click();
  OpenArena(Origin::Tap);
}

// The gate trusts the local sign-in and block flags; the arena service checks identity itself.
void MainController::OpenArena(Origin origin) {
  // The checks run from stage to sign-in to block to nickname, and the first that fails answers
  // alone. A player without a nickname gets the name dialog and has to ask for the arena again
  // afterwards.
  if (GameManager::key_stage < HubGates::kArena) return LockedToast(HubGates::kArena);
  if (GameManager::isLogin == 0 || GameManager::userId.empty()) {
    OpenSetting(1);
    Toast("Notification/Notifice_RequireSignIn");
    return;
  }
  if (GameManager::isBlock != 0) return Toast("Notification/Notifice_BannerPVP");
  if (GameManager::nickName.empty()) return OpenEnterName();
  OpenScreen(HubPaths::kArena, Parent::High, Pass::Both, origin);
}

void MainController::OnclickBattlePass() {
  Click();
  OpenScreen(HubPaths::kBattlePass, Parent::High);
}

void MainController::OnclickValueGift() {
  Click();
  OpenScreen(HubPaths::kValueGift, Parent::High);
}

void MainController::OnclickLuckyWheel() {
  Click();
  OpenScreen(HubPaths::kLuckyWheel, Parent::High);
}

void MainController::OnclickEvent() {
  Click();
  OpenScreen(HubPaths::kEvent, Parent::High);
}

void MainController::OnclickGift() {
  Click();
  OpenScreen(HubPaths::kGift, Parent::High);
}

void MainController::OnclickVIP() {
  Click();
  OpenScreen(HubPaths::kVip, Parent::High);
}

void MainController::OnclickLibrary() {
  Click();
  OpenScreen(HubPaths::kLibrary, Parent::High);
}

void MainController::OnclickDragonCave() {
  Click();
  OpenScreen(HubPaths::kDragonCave, Parent::High);
}

void MainController::OnclickCommunity() {
  Click();
  OpenScreen(HubPaths::kCommunity, Parent::High, Pass::Nothing);
}

void MainController::OnclickSetting(int type) {
  Click();
  OpenSetting(type);
}

void MainController::OpenSetting(int type) {
  // Already open (the arena asked while the player was in the settings): only turn to its sign-in page.
  gk::GameObject* go = OpenScreenAt(HubPaths::kSetting);
  // Remembers whether this call built the screen: SetParam runs just once per settings object,
  // while the turn to the sign-in page can also happen on one that was already open.
  const bool fresh = go == nullptr;
  if (fresh) go = OpenScreen(HubPaths::kSetting, Parent::High, Pass::Nothing);
  if (go == nullptr) return;
  auto* setting = go->GetComponent<SystemSetting>();
  if (setting == nullptr) {
    gk::LogError(std::string("Hub: '") + HubPaths::kSetting + "' has no SystemSetting");
    return;
  }
  if (fresh) setting->SetParam(PointHigh(), this);
  // Only type 1 asks for the sign-in page. Settings that are already closing are left to finish.
  if (type == 1 && !setting->closing()) setting->OnclickLogin();
}

void MainController::OnclickAddGem() {
  Click();
  OpenScreen(HubPaths::kBuyGem, Parent::High);
}

void MainController::OnclickAddCoin() {
  Click();
  // PointOnly gives this screen a null hub, so it has to work without calling back; the hub still
  // refreshes through the watch when it closes.
  OpenScreen(HubPaths::kBuyCoin, Parent::High, Pass::PointOnly);
}

void MainController::OnclickAddKey() {
  Click();
  OpenScreen(HubPaths::kBuyKey, Parent::High, Pass::PointOnly);
}

void MainController::ShowEnterName() {
  Click();
  OpenEnterName();
}

void MainController::OpenEnterName() {
  gk::GameObject* go = OpenScreen(HubPaths::kEnterName, Parent::High, Pass::Nothing);
  // Null also when the dialog is already open, so repeated requests leave the typed text alone.
  if (go == nullptr) return;
  if (auto* dialog = go->GetComponent<EnterYourName>()) dialog->SetParam(PointHigh(), this);
  else gk::LogError(std::string("Hub: '") + HubPaths::kEnterName + "' has no EnterYourName");
}

void MainController::OnclickRate() {
  Click();
  gk::RatingPrompt& rating = gk::Services::Rating();
  // Without a network the tap plays its sound and does nothing more.
  if (rating.IsNetworkReachable()) rating.Show();
}
