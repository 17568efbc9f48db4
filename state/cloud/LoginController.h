#pragma once
// The account board (child board "boardLogin" of the settings board): sign-in with one of the
// three account services, the account id line, the comparison of the device's progress with the
// cloud copy, and the cloud upload and download behind a confirmation board.
//
// The identity lives in GameManager::userId / userName / isLogin (0 none, 2 social network,
// 3 game services, 4 platform account). Each showing of the board, while signed in, fetches the
// account's record again. One exchange with the service runs at a time: while it runs (a sign-in
// waiting for its service included) the board's buttons do nothing, and the waiting overlay is
// removed when it ends, whatever the reply.
//
// The settings board sets pointParent (its own pointParent: toasts and the overlay go there);
// BuildLoginBoard makes the widgets and wires the buttons.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/services/Accounts.h"
#include "platform/ui/Graphic.h"
#include "state/cloud/GetDataServer.h"
#include "state/cloud/UserData.h"

class LoginController : public gk::Component {
 public:
  LoginController();

  // [SECTION] Fields (set by the board's template)
  gk::Ref<gk::Text> textID;
  gk::Ref<gk::Text> textSaveLoad;
  std::array<gk::Ref<gk::Text>, 4> textBonusLocal;   // gems, coins, soul stones, summon keys
  std::array<gk::Ref<gk::Text>, 4> textBonusOnline;
  gk::Ref<gk::GameObject> notLogin;
  gk::Ref<gk::GameObject> doneLogin;
  gk::Ref<gk::GameObject> boardConfirm;
  gk::Ref<gk::GameObject> btnGoogle;
  gk::Ref<gk::GameObject> btnGameCenter;  // always hidden
  gk::Ref<gk::GameObject> btnApple;
  gk::Ref<gk::GameObject> pointParent;    // the settings board's pointParent; this board when empty
  GetDataServer getDataServer;            // the last record read
  UserData userData;                      // its snapshot
  bool canSaveLoad = true;
  std::unique_ptr<gk::PlatformAccountService> appleLoginService;
  std::string tavrikUrl;                  // the setting tavrikUrl, ending in '/'
  bool isLoadData = false;
  gk::Ref<gk::GameObject> loading;        // the waiting overlay while shown

  // [SECTION] Board steps
  void Start() override;      // activates game services, SetButton, the platform-account object
  void Update() override;     // lets the platform-account object deliver its callbacks
  void OnEnable() override;   // board shown: SetTimeSaveLoad, SetLogin, the fetch when signed in
  void OnDisable() override;  // ends a running exchange: overlay removed, buttons free again
  void OnDestroy() override;

  void SetButton();
  void SetLogin();
  void SetTextID();

  // [SECTION] Buttons (do nothing while an exchange runs)
  void ClickChoiceGoogleLoad();
  void ClickChoiceFacebookLoad();
  void ClickChoiceAppleLoad();
  void OnclickCopyID();
  void OnclickSaveData();
  void OnclickLoadData();
  void OnclickConfirm();
  void OnclickCloseSaveLoad();

  // [SECTION] Service callbacks
  void AuthCallback(const gk::SocialLoginResult& result);
  static void GetFacebookData(const gk::SocialGraphResult& result);  // may answer after the board is gone
  void SignInWithApple();

  // [SECTION] Cloud save
  gk::Routine UserLogin(std::string userID);  // the account fetch (creates the account on "false")
  gk::Routine CreateUser(std::string userID, std::string userName, std::string version, std::string userData);
  gk::Routine SaveData(std::string userID, std::string userName, std::string version, std::string userData);
  gk::Routine LoadData();
  void SetTimeSaveLoad();
  void SetBoard();
  void NotificationError();
  void LoadingMenu();
  void ShowLoading();
  void DestroyLoading();

  bool exchangeRunning() const { return busy_; }
  // Starts `body` as the board's one exchange; false (and nothing started) while another runs.
  bool StartExchange(gk::Routine body);

  // Heard on every toast the board shows (text, parent), before it goes up; tests listen here.
  static inline std::function<void(const std::string&, gk::Transform*)> toast;

  static constexpr const char* kLoginFailed = "Login Failed! Please check your connection and try again!";

 private:
  gk::Routine Exchange(gk::Routine body);
  gk::Routine Fetch(std::string userID, bool mayCreate);
  void EndExchange();
  void ShowComparison(const UserData& online);
  gk::Transform* ToastParent();
  void Toast(const std::string& text, gk::Transform* parent);
  void SignedIn(const std::string& id, const std::string& name, int service);

  bool ContinueSignedIn(int service);     // signed in with that kind already: the exchange starts
  uint64_t BeginSignIn();                 // holds the board for a sign-in; the token its answer must carry
  bool TakeSignIn(uint64_t token);        // true (and the board free again) for the awaited answer

  bool busy_ = false;
  uint64_t signInToken_ = 0;              // the sign-in being waited for; 0 none
  uint64_t signInCount_ = 0;
  bool downloadApplied_ = false;  // the running state holds a download; the title must follow
};

// The board's widgets under `parent` (hidden until the settings board shows it), with every field
// and button wired. The waiting overlay is CloudTemplates::kLoadingOverlay.
LoginController* BuildLoginBoard(gk::GameObject* parent);
