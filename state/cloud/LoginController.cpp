/*
 * Runs the account board: sign-in through one of three services, a fetch that compares the cloud
 * record with the device, and upload or download on request. A sign-in's callback stores the
 * account in GameManager and starts UserLogin; the other work starts straight from a press or from
 * OnEnable. Each network routine goes through StartExchange, and busy_ covers both sign-ins and
 * routines, so one piece of work runs at a time. Closing the board cancels what is pending through
 * OnDisable. BuildLoginBoard creates the widgets and connects the buttons to these methods.
 */
#include "state/cloud/LoginController.h"

#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/net/Http.h"
#include "platform/services/Services.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "state/cloud/CloudSave.h"
#include "state/cloud/CloudTemplates.h"
#include "state/GameManager.h"
#include "state/save/SaveGameController.h"
#include "state/scenes/StateScenes.h"
#include "state/ui/UiKit.h"

namespace {
std::string AppVersion() { return gk::Services::App().Version(); }
}  // namespace

// The address is read once per board; a later change of the setting does not reach this one.
LoginController::LoginController() : tavrikUrl(CloudSave::BaseUrl()) {}

// [SECTION] Board steps

void LoginController::Start() {
  gk::Services::GameServices().Activate();
  // Has to run before the platform check, because it hides btnApple, which the check may then
  // show.
  SetButton();
  auto& platform = gk::Services::PlatformAccountService();
  if (platform.IsCurrentPlatformSupported()) {
    appleLoginService = platform.CreateService();
    if (appleLoginService && btnApple) btnApple->SetActive(true);
  }
}

void LoginController::Update() {
  if (appleLoginService) appleLoginService->Update();
}

// Each showing works out the cool-down again, picks the signed-in or signed-out half, and fetches
// the record anew for a signed-in account, so the comparison does not stay from an earlier visit.
void LoginController::OnEnable() {
  SetTimeSaveLoad();
  SetLogin();
  if (GameManager::isLogin != 0) StartExchange(UserLogin(GameManager::userId));
}

void LoginController::OnDisable() {
  // The routines stop with the board; what they held must not outlive it.
  if (busy_) EndExchange();
  // A download already applied still leaves for the title screen.
  if (downloadApplied_) LoadingMenu();
}

// The overlay may hang under pointParent instead of the board, in which case it would outlive the
// board without this call.
void LoginController::OnDestroy() { DestroyLoading(); }

void LoginController::SetButton() {
  if (btnGoogle) btnGoogle->SetActive(true);
  if (btnGameCenter) btnGameCenter->SetActive(false);
  if (btnApple) btnApple->SetActive(false);
}

void LoginController::SetLogin() {
  const bool signedIn = GameManager::isLogin != 0;
  if (notLogin) notLogin->SetActive(!signedIn);
  if (doneLogin) doneLogin->SetActive(signedIn);
  if (signedIn) SetTextID();
}

void LoginController::SetTextID() {
  if (textID) textID->text = "id: " + GameManager::userId + " (Copy)";
}

// [SECTION] Exchanges

bool LoginController::StartExchange(gk::Routine body) {
  if (busy_) return false;
  // Raised before the routine starts: a body that ends without waiting, such as Fetch with an
  // empty id, reaches EndExchange, and raising the flag after that would leave the board busy for
  // good.
  busy_ = true;
  if (!StartCoroutine(Exchange(std::move(body)))) {
    busy_ = false;  // an inactive board starts nothing
    return false;
  }
  return true;
}

gk::Routine LoginController::Exchange(gk::Routine body) {
  // Wrapping the body means each of its co_return paths releases the board here. A routine stopped
  // by closing the board never gets this far, which is why OnDisable calls EndExchange itself.
  co_await std::move(body);
  EndExchange();
}

void LoginController::EndExchange() {
  busy_ = false;
  // Zero matches no token, so a sign-in answer still on its way is dropped by TakeSignIn.
  signInToken_ = 0;
  // Once a download is applied the overlay stays, to block presses until the loading scene
  // replaces the screen.
  if (!downloadApplied_) DestroyLoading();
}

gk::Transform* LoginController::ToastParent() {
  if (gk::GameObject* p = pointParent.Get()) return &p->transform();
  return &transform();
}

void LoginController::Toast(const std::string& text, gk::Transform* parent) {
  // The hook runs in addition to the game's notification, not in place of it.
  if (toast) toast(text, parent);
  GameManager::ShowNotification(text, parent);
}

void LoginController::NotificationError() {
  Toast(gk::Localization::Get("Notification/Notifice_HaveError"), ToastParent());
}

void LoginController::ShowLoading() {
  // loading tracks a single overlay, so the previous one goes first. If the new one cannot be
  // built, the request simply runs without a cover.
  DestroyLoading();
  gk::GameObject* overlay = UiKit::Overlay(CloudTemplates::kLoadingOverlay, ToastParent(), false);
  if (overlay == nullptr) return;
  loading = overlay;
}

void LoginController::DestroyLoading() {
  if (gk::GameObject* overlay = loading.Get()) gk::Destroy(overlay);
  loading.Reset();
}

// [SECTION] Sign-in

uint64_t LoginController::BeginSignIn() {
  busy_ = true;
  // Each attempt gets a new number. If a press gets 5, the board closes and the next press gets 6,
  // a late answer carrying 5 no longer equals signInToken_ and is ignored.
  signInToken_ = ++signInCount_;
  return signInToken_;
}

bool LoginController::TakeSignIn(uint64_t token) {
  // An answer that arrives after the board was closed, or for an earlier press, is dropped.
  if (token == 0 || token != signInToken_) return false;
  signInToken_ = 0;
  // The board must be free before the callback goes on, because StartExchange refuses while busy_
  // is set. Clearing the token as well makes a second answer to the same press fail the test
  // above.
  busy_ = false;
  return true;
}

bool LoginController::ContinueSignedIn(int service) {
  // Already signed in with this account kind: go straight to the exchange.
  if (GameManager::isLogin != service || GameManager::userId.empty()) return false;
  StartExchange(UserLogin(GameManager::userId));
  return true;
}

void LoginController::SignedIn(const std::string& id, const std::string& name, int service) {
  GameManager::userId = id;
  GameManager::userName = name;
  GameManager::isLogin = service;
}

void LoginController::ClickChoiceGoogleLoad() {
  if (busy_ || ContinueSignedIn(3)) return;
  // The callback holds a Ref instead of the bare pointer, because the answer can come after the
  // board is destroyed; Get() then gives null and nothing is touched. The other sign-ins follow
  // the same pattern.
  gk::Ref<LoginController> self(this);
  // The token is taken before Authenticate is called, so even an answer delivered within that call
  // is recognised.
  const uint64_t token = BeginSignIn();
  gk::Services::GameServices().Authenticate([self, token](bool success) {
    LoginController* board = self.Get();
    if (board == nullptr || !board->TakeSignIn(token)) return;
    if (!success) {
      board->Toast(kLoginFailed, &board->transform());
      return;
    }
    auto& account = gk::Services::GameServices();
    board->SignedIn(account.UserId(), account.UserName(), 3);
    board->StartExchange(board->UserLogin(GameManager::userId));
  });
}

void LoginController::ClickChoiceFacebookLoad() {
  if (busy_ || ContinueSignedIn(2)) return;
  gk::Ref<LoginController> self(this);
  const uint64_t token = BeginSignIn();
  gk::Services::Social().LogInWithReadPermissions({"public_profile", "email"},
                                                  [self, token](const gk::SocialLoginResult& result) {
                                                    LoginController* board = self.Get();
                                                    if (board == nullptr || !board->TakeSignIn(token)) return;
                                                    board->AuthCallback(result);
                                                  });
}

void LoginController::AuthCallback(const gk::SocialLoginResult& result) {
  auto& social = gk::Services::Social();
  // IsLoggedIn decides the outcome; result only supplies the text for the log. A failure without
  // an error text still shows the player the failed message.
  if (!social.IsLoggedIn()) {
    if (!result.error.empty()) gk::LogWarning("Social sign-in failed: " + result.error);
    Toast(kLoginFailed, &transform());
    return;
  }
  // The name query is not waited for. Its handler is static and writes only GameManager::userName,
  // so it needs no board and may answer after this one has closed.
  social.GraphQuery("me?fields=name", gk::SocialHttpMethod::Get, &LoginController::GetFacebookData);
  GameManager::userId = social.AccessTokenUserId();
  GameManager::isLogin = 2;
  StartExchange(UserLogin(GameManager::userId));
}

void LoginController::GetFacebookData(const gk::SocialGraphResult& result) {
  auto it = result.resultDictionary.find("name");
  if (!result.error.empty() || it == result.resultDictionary.end()) {
    // The sign-in stands; the name stays what the record or an earlier answer gave.
    gk::LogWarning("Social profile query gave no name" + (result.error.empty() ? "" : ": " + result.error));
    return;
  }
  GameManager::userName = it->second;
}

void LoginController::ClickChoiceAppleLoad() {
  if (busy_ || ContinueSignedIn(4)) return;
  SignInWithApple();
}

void LoginController::SignInWithApple() {
  // The service is created in Start only where the platform supports it, so it can be null here.
  if (!appleLoginService) {
    gk::LogWarning("Platform-account sign-in: the service is not supported on this device");
    Toast(kLoginFailed, &transform());
    return;
  }
  gk::Ref<LoginController> self(this);
  const uint64_t token = BeginSignIn();
  appleLoginService->LoginWithFullName(
      [self, token](const gk::PlatformCredential& credential) {
        LoginController* board = self.Get();
        if (board == nullptr || !board->TakeSignIn(token)) return;
        if (!credential.isIdCredential) return;
        // Without a full name the record's name (after the fetch) stands in.
        board->SignedIn(credential.userId, credential.hasFullName ? credential.fullName.givenName : std::string(), 4);
        board->StartExchange(board->UserLogin(GameManager::userId));
      },
      [self, token](const gk::PlatformAuthError& error) {
        LoginController* board = self.Get();
        if (board == nullptr || !board->TakeSignIn(token)) return;
        gk::LogWarning(std::string("Sign in with Apple failed ") + gk::AuthorizationErrorCodeName(error.code) + " " +
                       error.message);
        board->Toast(kLoginFailed, &board->transform());
      });
}

void LoginController::OnclickCopyID() {
  if (busy_) return;
  gk::Services::Clipboard().SetText(GameManager::userId);
  Toast(gk::Localization::Get("Notification/Notifice_CopyIdSuccess"), ToastParent());
}

// [SECTION] Fetch and creation

gk::Routine LoginController::UserLogin(std::string userID) { return Fetch(std::move(userID), true); }

// The id is taken by value because the routine lives on across waits and itself assigns
// GameManager::userId. mayCreate bounds the recursion: Fetch finds no record, CreateUser is
// answered "1", Fetch runs again with false, and a second "no record" ends in an error instead of
// another creation.
gk::Routine LoginController::Fetch(std::string userID, bool mayCreate) {
  if (userID.empty()) {
    NotificationError();
    co_return;
  }
  ShowLoading();
  auto request = gk::Http::Send(CloudSave::FetchRequest(tavrikUrl, userID));
  co_await request->Wait();
  // Taken down before the reply is read, so no exit below, the error ones included, leaves the
  // screen covered.
  DestroyLoading();
  // Read for display only: the totals are shown without the checks that a download has to pass.
  CloudSave::FetchReply reply = CloudSave::ReadFetchReply(*request, userID, false);
  switch (reply.kind) {
    case CloudSave::Fetch::TransportError:
      Toast(reply.detail, &transform());
      co_return;
    case CloudSave::Fetch::NoRecord:
      if (!mayCreate) {
        // The account was just created: a second "no record" is the service's fault, not a new account.
        gk::LogError("Cloud save: the account created a moment ago has no record");
        NotificationError();
        co_return;
      }
      // A new account's record is filled with the same CreateUserInfo snapshot that an upload
      // sends.
      co_await CreateUser(GameManager::userId, GameManager::userName, AppVersion(),
                          UserData::CreateUserInfo().ToJson());
      co_return;
    case CloudSave::Fetch::Record:
      getDataServer = std::move(*reply.record);
      userData = getDataServer.userData;
      GameManager::userId = getDataServer.userID;
      GameManager::userName = getDataServer.userName;
      // Only the four totals are displayed. Nothing from the snapshot is applied to the game here;
      // that happens in LoadData after the player confirms.
      ShowComparison(userData);
      SetLogin();
      co_return;
    // Covers a record of another account, the service's own error and an unreadable reply: the
    // details go to the log and the player sees the general error.
    default:
      gk::LogError(std::string("Cloud save: fetch refused (") + CloudSave::Name(reply.kind) + "): " + reply.detail);
      NotificationError();
      co_return;
  }
}

gk::Routine LoginController::CreateUser(std::string userID, std::string userName, std::string version,
                                        std::string data) {
  ShowLoading();
  auto request = gk::Http::Send(CloudSave::StoreRequest(tavrikUrl, userID, userName, version, data));
  co_await request->Wait();
  DestroyLoading();
  switch (CloudSave::ReadStoreReply(*request)) {
    case CloudSave::Store::TransportError:
      Toast(request->error(), &transform());
      break;
    case CloudSave::Store::Again:
      // The account is read again after the wait, so nothing is fetched if it was signed out in
      // the meantime.
      if (GameManager::isLogin != 0 && !GameManager::userId.empty())
        co_await Fetch(GameManager::userId, false);
      break;
    case CloudSave::Store::Failed:
      gk::LogError("Cloud save: the account was not created: " + request->text().substr(0, 200));
      NotificationError();
      break;
    case CloudSave::Store::Stored: {
      // The store reply carries no record, so the online column is filled from a fresh local
      // snapshot instead of a second fetch.
      UserData local = UserData::CreateUserInfo();
      ShowComparison(local);
      SetLogin();
      break;
    }
  }
}

void LoginController::ShowComparison(const UserData& online) {
  // The order gem, coin, soul stone, summon key must match onlineValues below and the rows array
  // in BuildLoginBoard, since only the index ties a value to its label.
  const int localValues[4] = {GameManager::totalGem, GameManager::totalCoin, GameManager::totalSoulStone,
                              GameManager::totalKeySummon};
  const int onlineValues[4] = {online.totalGem, online.totalCoin, online.totalSoulStone, online.totalKeySummon};
  for (int i = 0; i < 4; ++i) {
    if (textBonusLocal[i]) textBonusLocal[i]->text = std::to_string(localValues[i]);
    if (textBonusOnline[i]) textBonusOnline[i]->text = std::to_string(onlineValues[i]);
  }
}

// [SECTION] Upload and download

void LoginController::SetTimeSaveLoad() {
  canSaveLoad = true;
  if (GameManager::saveTimeSaveLoad.empty()) return;
  auto seconds = CloudSave::SecondsSince(GameManager::saveTimeSaveLoad);
  if (!seconds) {
    gk::LogWarning("Cloud save: the upload stamp does not parse; no cool-down");
    GameManager::saveTimeSaveLoad.clear();
    return;
  }
  // With a limit of 1800, a stamp 600 seconds old leaves 1200 and blocks uploading; at exactly
  // 1800 nothing is left, so uploading is allowed and the stamp is cleared.
  if (CloudSave::kCooldownSeconds - *seconds > 0) canSaveLoad = false;
  else GameManager::saveTimeSaveLoad.clear();
}

void LoginController::OnclickSaveData() {
  if (busy_) return;
  // The cool-down limits uploads only; OnclickLoadData does not look at it.
  if (!canSaveLoad) {
    Toast(gk::Localization::Get("Notification/Notifice_LimitSaveData"), ToastParent());
    return;
  }
  // Remembers which action the shared confirm dialog stands for: SetBoard picks its text from this
  // flag and OnclickConfirm its routine.
  isLoadData = false;
  if (boardConfirm) boardConfirm->SetActive(true);
  SetBoard();
}

void LoginController::OnclickLoadData() {
  if (busy_) return;
  isLoadData = true;
  if (boardConfirm) boardConfirm->SetActive(true);
  SetBoard();
}

void LoginController::SetBoard() {
  if (textSaveLoad)
    textSaveLoad->text = gk::Localization::Get(isLoadData ? "Notification/Notifice_LoadData" : "Notification/Notifice_SaveData");
}

void LoginController::OnclickCloseSaveLoad() {
  if (busy_) return;
  if (boardConfirm) boardConfirm->SetActive(false);
}

void LoginController::OnclickConfirm() {
  if (busy_) return;
  if (isLoadData) {
    StartExchange(LoadData());
    return;
  }
  if (GameManager::userId.empty()) {
    NotificationError();  // a record filed under no id could never be fetched back
    return;
  }
  // The snapshot is taken before the stamp moves: it carries the previous upload's stamp.
  std::string data = UserData::CreateUserInfo().ToJson();
  StartExchange(SaveData(GameManager::userId, GameManager::userName, AppVersion(), std::move(data)));
}

gk::Routine LoginController::SaveData(std::string userID, std::string userName, std::string version,
                                      std::string data) {
  // Set when the upload starts, not when it succeeds. If the board closes during the request, this
  // routine stops but the stamp stays, and the next showing still counts the cool-down. The two
  // failure cases below clear it again.
  GameManager::saveTimeSaveLoad = gk::TrustedClock::Now().ToBinaryText();
  ShowLoading();
  auto request = gk::Http::Send(CloudSave::StoreRequest(tavrikUrl, userID, userName, version, data));
  co_await request->Wait();
  DestroyLoading();
  switch (CloudSave::ReadStoreReply(*request)) {
    case CloudSave::Store::TransportError:
      GameManager::saveTimeSaveLoad.clear();
      Toast(request->error(), &transform());
      break;
    case CloudSave::Store::Failed:
      // Nothing was stored, so nothing starts a cool-down.
      GameManager::saveTimeSaveLoad.clear();
      gk::LogError("Cloud save: the upload was not stored: " + request->text().substr(0, 200));
      NotificationError();
      break;
    case CloudSave::Store::Again:
      if (GameManager::isLogin != 0 && !GameManager::userId.empty()) co_await Fetch(GameManager::userId, false);
      break;
    case CloudSave::Store::Stored:
      canSaveLoad = false;
      Toast(gk::Localization::Get("Notification/Notifice_SaveDataSuccess"), ToastParent());
      if (boardConfirm) boardConfirm->SetActive(false);
      // Comes last because hiding the board runs OnDisable and stops this routine; busy_ is still
      // set then, so EndExchange is called from there.
      gameObject()->SetActive(false);
      break;
  }
}

gk::Routine LoginController::LoadData() {
  if (GameManager::userId.empty()) {
    NotificationError();
    co_return;
  }
  // One copy serves both the request and the check of the reply, so they agree even if
  // GameManager::userId changes during the wait.
  const std::string userID = GameManager::userId;
  ShowLoading();
  auto request = gk::Http::Send(CloudSave::FetchRequest(tavrikUrl, userID));
  co_await request->Wait();
  DestroyLoading();
  // Here the snapshot is checked whole, so a refused one leaves the routine before any progress is
  // overwritten.
  CloudSave::FetchReply reply = CloudSave::ReadFetchReply(*request, userID, true);
  if (reply.kind == CloudSave::Fetch::TransportError) {
    Toast(reply.detail, &transform());
    co_return;
  }
  if (reply.kind != CloudSave::Fetch::Record) {
    gk::LogError(std::string("Cloud save: download refused (") + CloudSave::Name(reply.kind) + "): " + reply.detail);
    NotificationError();
    co_return;
  }
  getDataServer = std::move(*reply.record);
  userData = getDataServer.userData;
  // The progress on the device is written out once more before the download replaces it.
  SaveGameController::SaveGame();
  UserData::ParseUserData(userData);
  // Set straight after applying, with no wait between, so closing the board at any later moment
  // still leads to the loading scene through OnDisable.
  downloadApplied_ = true;
  ShowLoading();
  co_await gk::WaitForSeconds{2.0f};
  LoadingMenu();
}

void LoginController::LoadingMenu() {
  // Cleared first, so that an OnDisable caused by leaving the scene does not request the load a
  // second time.
  downloadApplied_ = false;
  GameManager::indexLoading = 4;
  gk::SceneManager::LoadScene(StateScenes::kLoading);
}

// [SECTION] The board's widgets

LoginController* BuildLoginBoard(gk::GameObject* parent) {
  // Returns the component of a finished but hidden board.
  gk::BuildScope scope;  // the fields are set before the board wakes
  // Opaque, over the settings board, which it dims.
  gk::GameObject* board = UiKit::Board(parent, "boardLogin", {0, 0}, {900, 580}, {0.08f, 0.1f, 0.16f, 1.0f});
  auto* c = board->AddComponent<LoginController>();
  gk::Ref<LoginController> self(c);
  auto call = [c](void (LoginController::*method)()) { return gk::Bind(c, method); };
  UiKit::TermLabel(board, "Title", "UIText/UI_Account", {0, 245}, {800, 60}, 40);
  UiKit::TextButton(board, "BtnClose", "UIText/UI_Close", {370, 245}, {120, 56}, [self] {
    LoginController* b = self.Get();
    // The close button does nothing while work is running. The board can still be hidden from
    // elsewhere, which is what the clean-up in OnDisable is for.
    if (b != nullptr && !b->exchangeRunning()) b->gameObject()->SetActive(false);
  });

  gk::GameObject* notLogin = UiKit::Node(board, "notLogin", {0, -20}, {860, 480});
  c->notLogin = notLogin;
  UiKit::TermLabel(notLogin, "Hint", "UIText/UI_SignInHint", {0, 150}, {800, 60}, 30);
  c->btnGoogle = UiKit::TextButton(notLogin, "BtnGoogle", "UIText/UI_SignInGameServices", {0, 60}, {460, 80},
                                   call(&LoginController::ClickChoiceGoogleLoad))->gameObject();
  UiKit::TextButton(notLogin, "BtnFacebook", "UIText/UI_SignInSocial", {0, -40}, {460, 80},
                    call(&LoginController::ClickChoiceFacebookLoad));
  // Shares its place with BtnApple below. SetButton hides both and Start shows only BtnApple, and
  // only on a supported platform, so the two do not overlap.
  c->btnGameCenter = UiKit::TextButton(notLogin, "BtnGameCenter", "UIText/UI_SignInOther", {0, -140}, {460, 80},
                                       nullptr)->gameObject();
  c->btnApple = UiKit::TextButton(notLogin, "BtnApple", "UIText/UI_SignInPlatform", {0, -140}, {460, 80},
                                  call(&LoginController::ClickChoiceAppleLoad))->gameObject();

  gk::GameObject* doneLogin = UiKit::Node(board, "doneLogin", {0, -20}, {860, 480});
  c->doneLogin = doneLogin;
  gk::Button* copy = UiKit::TextButton(doneLogin, "BtnCopyID", "", {0, 170}, {800, 60},
                                       call(&LoginController::OnclickCopyID), "");
  // A dark bar: the identity is light text on it, readable in both languages.
  copy->GetComponent<gk::Image>()->color = UiKit::kInnerColor;
  c->textID = UiKit::Label(copy->gameObject(), "TextID", "", {0, 0}, {780, 60}, 28);
  // Ids differ in length, so the text shrinks to fit the bar.
  c->textID->resizeTextForBestFit = true;
  UiKit::TermLabel(doneLogin, "TitleLocal", "UIText/UI_DataLocal", {-200, 110}, {360, 50}, 30);
  UiKit::TermLabel(doneLogin, "TitleOnline", "UIText/UI_DataOnline", {200, 110}, {360, 50}, 30);
  const char* rows[4] = {"UIText/UI_Gem", "UIText/UI_Coin", "UIText/UI_SoulStone", "UIText/UI_KeySummon"};
  for (int i = 0; i < 4; ++i) {
    // The four rows lie 50 apart, at y = 60, 10, -40 and -90, which leaves room for the buttons at
    // -190. The value labels show "-" until ShowComparison fills them.
    float y = 60.0f - 50.0f * static_cast<float>(i);
    UiKit::TermLabel(doneLogin, std::string("Row") + std::to_string(i), rows[i], {-380, y}, {200, 44}, 26,
                     gk::TextAnchor::MiddleLeft);
    c->textBonusLocal[i] = UiKit::Label(doneLogin, "Local" + std::to_string(i), "-", {-200, y}, {200, 44}, 28);
    c->textBonusOnline[i] = UiKit::Label(doneLogin, "Online" + std::to_string(i), "-", {200, y}, {200, 44}, 28);
  }
  UiKit::TextButton(doneLogin, "BtnSave", "UIText/UI_SaveData", {-200, -190}, {320, 80},
                    call(&LoginController::OnclickSaveData));
  UiKit::TextButton(doneLogin, "BtnLoad", "UIText/UI_LoadData", {200, -190}, {320, 80},
                    call(&LoginController::OnclickLoadData));

  gk::GameObject* confirm = UiKit::Board(board, "boardConfirm", {0, 0}, {700, 360}, {0.05f, 0.05f, 0.08f, 1.0f});
  c->boardConfirm = confirm;
  c->textSaveLoad = UiKit::Label(confirm, "TextSaveLoad", "", {0, 60}, {640, 160}, 30);
  UiKit::TextButton(confirm, "BtnConfirm", "UIText/UI_Confirm", {-150, -110}, {240, 80},
                    call(&LoginController::OnclickConfirm));
  UiKit::TextButton(confirm, "BtnCancel", "UIText/UI_Cancel", {150, -110}, {240, 80},
                    call(&LoginController::OnclickCloseSaveLoad));
  confirm->SetActive(false);
  // Only the starting state: SetLogin chooses between the two halves each time the board is
  // enabled.
  doneLogin->SetActive(false);
  board->SetActive(false);  // shown by the settings board
  return c;
}
