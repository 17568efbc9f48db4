/*
 * Runs a pop-up with two panels, each paying gems once for visiting a link. BuildCommunity creates
 * the panels outside the centre and binds their buttons; Start slides them in, and closing slides
 * them out and destroys the object. The flags collectFanpage and collectGroup in GameManager
 * decide which of a panel's two faces shows, so SetFaces has to run after either one changes.
 */
#include "economy/SystemCommunity.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/tween/UiTweens.h"
#include "state/GameManager.h"
#include "state/popups/PopupTemplates.h"
#include "state/ui/UiKit.h"
#include "state/currency/CurrencyManager.h"

namespace {

// Takes the name of a setting, not an address. An empty setting is logged and nothing opens.
void OpenLink(const char* setting) {
  std::string url = gk::Settings::Get(setting);
  if (url.empty()) {
    gk::LogError(std::string("SystemCommunity: the setting ") + setting + " is empty; no link to open");
    return;
  }
  gk::Services::Links().OpenURL(url);
}

// Index 0 is the invitation and index 1 the finished face, in the order Half stores them. Exactly
// one is switched on.
void ShowFaces(const std::array<gk::Ref<gk::GameObject>, 2>& faces, bool done) {
  if (gk::GameObject* f = faces[0].Get()) f->SetActive(!done);
  if (gk::GameObject* f = faces[1].Get()) f->SetActive(done);
}

}  // namespace

void SystemCommunity::Start() {
  // The panels move in mirrored: the first ends at -kInX, the second at kInX.
  if (gk::RectTransform* r = rect[0].Get()) gk::DOAnchorPosX(r, -kInX, kInSeconds).SetEase(gk::Ease::OutBack).SetLink(this);
  if (gk::RectTransform* r = rect[1].Get()) gk::DOAnchorPosX(r, kInX, kInSeconds).SetEase(gk::Ease::OutBack).SetLink(this);
  SetFaces();
}

void SystemCommunity::SetFaces() {
  ShowFaces(dialogPage, GameManager::collectFanpage == 1);
  ShowFaces(dialogGroup, GameManager::collectGroup == 1);
}

void SystemCommunity::OnclickLikeFanpage() {
  // The flag makes the reward a single one: once it is 1, further clicks return before any gems
  // are added.
  if (GameManager::collectFanpage == 1) return;
  OpenLink("fanpageUrl");
  CurrencyManager::AddGem(kVisitGems);
  GameManager::collectFanpage = 1;
  SetFaces();
}

void SystemCommunity::OnclickJoinGroup() {
  if (GameManager::collectGroup == 1) return;
  OpenLink("groupUrl");
  CurrencyManager::AddGem(kVisitGems);
  GameManager::collectGroup = 1;
  SetFaces();
}

void SystemCommunity::OnclickOpenFanpage() { OpenLink("fanpageUrl"); }

void SystemCommunity::OnclickOpenGroup() { OpenLink("groupUrl"); }

void SystemCommunity::OnclickClose() {
  // A second click during the slide-out would otherwise start the closing again.
  if (closing_) return;
  closing_ = true;
  gk::RectTransform* first = rect[0].Get();
  if (gk::RectTransform* r = rect[1].Get()) {
    // Stops a slide-in that may still be running, so that two tweens don't both set the panel's x.
    gk::Tweens::Kill(r);
    gk::DOAnchorPosX(r, kOutX, kOutSeconds).SetEase(gk::Ease::OutBack).SetLink(this);
  }
  // The object is destroyed when the first panel's tween completes. Without that panel there is no
  // tween to wait for, so it goes at once.
  if (first == nullptr) {
    gk::Destroy(gameObject());
    return;
  }
  gk::Tweens::Kill(first);
  gk::DOAnchorPosX(first, -kOutX, kOutSeconds).SetEase(gk::Ease::OutBack).SetLink(this).OnComplete([this] {
    gk::Destroy(gameObject());
  });
}

// [SECTION] Template

namespace {

using gk::Color;
using gk::GameObject;

// One half: title, picture, and the two faces (the invitation with its reward, the visit done).
gk::RectTransform* Half(GameObject* frame, SystemCommunity* c, const std::string& name, float startX, const char* titleTerm,
                        const char* picture, const char* inviteTerm, const char* visitTerm,
                        void (SystemCommunity::*reward)(), void (SystemCommunity::*open)(),
                        std::array<gk::Ref<GameObject>, 2>& faces) {
  gk::Image* panel = UiKit::Panel(frame, name, {startX, 0}, {420, 460}, UiKit::kPanelColor);
  GameObject* half = panel->gameObject();
  UiKit::TermLabel(half, "Title", titleTerm, {0, 180}, {380, 60}, 38, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  UiKit::Picture(half, "Picture", picture, {0, 60}, {200, 150})->raycastTarget = false;
  GameObject* invite = UiKit::Node(half, "Invite", {0, -110}, {400, 200});
  UiKit::TermLabel(invite, "Text", inviteTerm, {0, 40}, {380, 70}, 26);
  UiKit::TextButton(invite, "BtnVisit", visitTerm, {0, -45}, {260, 72}, gk::Bind(c, reward));
  GameObject* done = UiKit::Node(half, "Done", {0, -110}, {400, 200});
  UiKit::TermLabel(done, "Text", "UIText/UI_CommunityThanks", {0, 40}, {380, 70}, 26);
  UiKit::TextButton(done, "BtnOpen", "UIText/UI_Open", {0, -45}, {260, 72}, gk::Bind(c, open));
  // Hidden until SetFaces, called from Start, picks the face from the saved flag.
  done->SetActive(false);
  faces[0] = invite;
  faces[1] = done;
  return panel->rectTransform();
}

void BuildCommunity(GameObject& root) {
  GameObject* frame = PopupTemplates::Root(root, true);
  // Added before the panels, because their buttons bind to it and Half fills its face arrays.
  auto* c = root.AddComponent<SystemCommunity>();
  c->rect[0] = Half(frame, c, "Page", -900, "UIText/UI_Fanpage", "UI/community_page", "UIText/UI_FanpageReward",
                    "UIText/UI_LikeFanpage", &SystemCommunity::OnclickLikeFanpage, &SystemCommunity::OnclickOpenFanpage,
                    c->dialogPage);
  c->rect[1] = Half(frame, c, "Group", 900, "UIText/UI_Group", "UI/community_group", "UIText/UI_GroupReward",
                    "UIText/UI_JoinGroup", &SystemCommunity::OnclickJoinGroup, &SystemCommunity::OnclickOpenGroup,
                    c->dialogGroup);
  UiKit::TextButton(frame, "BtnClose", "UIText/UI_Close", {0, -295}, {260, 72}, gk::Bind(c, &SystemCommunity::OnclickClose));
}

}  // namespace

void SystemCommunity::BuildTemplate(GameObject& root) { BuildCommunity(root); }
