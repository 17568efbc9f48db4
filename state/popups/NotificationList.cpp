#include "state/popups/NotificationList.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "state/popups/BonusShow.h"
#include "state/popups/PopupTemplates.h"

std::string NotificationList::EntryTemplate(int type, int tb) {
  for (const PopupTemplates::Entry& e : PopupTemplates::Entries())
    if (e.type == type) return e.count > 0 ? e.path + std::to_string(tb) : std::string(e.path);
  return {};
}

namespace {
// The callers pass parallel arrays; a short one would read past its end, so the list stops at the
// shortest (and says so).
size_t UsableLength(size_t n, std::initializer_list<size_t> others) {
  size_t m = n;
  for (size_t o : others) m = std::min(m, o);
  if (m < n) gk::LogError("NotificationList: reward arrays shorter than the types; " + std::to_string(n - m) + " reward(s) dropped");
  return m;
}
}  // namespace

void NotificationList::ShowBonusList(const std::vector<int>& type, const std::vector<int>& typeBonus,
                                     const std::vector<int>& typeInBonus, const std::vector<int>& tier,
                                     const std::vector<int>& numberBonus) {
  size_t n = UsableLength(type.size(), {typeBonus.size(), typeInBonus.size(), tier.size(), numberBonus.size()});
  for (size_t i = 0; i < n; ++i) BonusList(type[i], typeBonus[i], typeInBonus[i], tier[i], numberBonus[i]);
}

void NotificationList::ShowBonusListString(const std::vector<int>& type, const std::vector<int>& typeBonus,
                                           const std::vector<int>& typeInBonus, const std::vector<int>& tier,
                                           const std::vector<int>& numberBonus,
                                           const std::vector<std::string>& nameImage) {
  size_t n = UsableLength(type.size(),
                          {typeBonus.size(), typeInBonus.size(), tier.size(), numberBonus.size(), nameImage.size()});
  for (size_t i = 0; i < n; ++i) {
    if (type[i] >= 1000) ShowBonusItem(nameImage[i], typeBonus[i]);
    else BonusList(type[i], typeBonus[i], typeInBonus[i], tier[i], numberBonus[i]);
  }
}

void NotificationList::ShowBonus(int type, int typeBonus, int typeInBonus, int tier, int numberBonus) {
  BonusList(type, typeBonus, typeInBonus, tier, numberBonus);
}

void NotificationList::BonusList(int type, int typeBonus, int typeInBonus, int tier, int numberBonus) {
  if (numberBonus == 0) return;
  std::string path = EntryTemplate(type, typeBonus);
  if (path.empty()) return;
  gk::GameObject* entry = gk::Instantiate(path, Content());
  _bonus = entry;
  if (entry == nullptr) return;  // logged by Instantiate
  if (auto* show = entry->GetComponent<BonusShow>()) {
    if (type == 20 || type == 100) show->SetImage(typeBonus, typeInBonus, tier);
    show->SetInfo(numberBonus);
  }
  Place(entry);
}

void NotificationList::ShowBonusItem(const std::string& nameImage, int color) {
  gk::GameObject* entry = gk::Instantiate(PopupTemplates::kItemEntry, Content());
  _bonus = entry;
  if (entry == nullptr) return;
  if (auto* show = entry->GetComponent<BonusShow>()) show->SetImageItem(nameImage, color);
  Place(entry);
}

gk::Transform* NotificationList::Content() {
  gk::GameObject* box = content.Get();
  return box != nullptr ? &box->transform() : &transform();
}

void NotificationList::Place(gk::GameObject* entry) {
  entry->transform().SetParent(Content(), false);
  entry->transform().SetAsLastSibling();
  entry->transform().localScale = {1, 1, 1};
}

void NotificationList::Start() {
  gk::GameObject* box = content.Get();
  if (box == nullptr || box->transform().parent() == nullptr) return;
  auto* scroll = box->transform().parent()->gameObject()->GetComponent<gk::ScrollRect>();
  if (scroll == nullptr) return;
  gk::LayoutRebuilder::ForceRebuildLayoutImmediate(gk::EnsureRect(box));
  scroll->SetNormalizedPosition({0, scroll->normalizedPosition().y});
}

void NotificationList::OnclickClose() {
  if (closing_) return;
  closing_ = true;
  gk::Destroy(gameObject());
}
