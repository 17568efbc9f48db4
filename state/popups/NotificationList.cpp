/*
 * Turns rewards into rows of template entries and closes the list on request. ShowBonusList sends
 * items to ShowBonusItem and the rest to BonusList, which finds the template path by type; both
 * create the entry under Content and finish in Place. ZipRewards builds the reward vector from
 * parallel lists.
 */
#include "state/popups/NotificationList.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "state/popups/BonusShow.h"
#include "state/popups/PopupTemplates.h"

std::string NotificationList::EntryTemplate(int type, int tb) {
  // A type with sub-ids appends tb to its path: type 11 with tb 3 gives
  // "BonusShow/BonusToolGame3". Types with count 0 ignore tb.
  for (const PopupTemplates::Entry& e : PopupTemplates::Entries())
    if (e.type == type) return e.count > 0 ? e.path + std::to_string(tb) : std::string(e.path);
  return {};
}

void NotificationList::ShowBonusList(const std::vector<Reward>& rewards) {
  for (const Reward& r : rewards) {
    if (r.IsItem()) ShowBonusItem(r.image, r.id);  // the item's colour is its id
    else BonusList(r);
  }
}

void NotificationList::ShowBonus(const Reward& reward) { BonusList(reward); }

void NotificationList::BonusList(const Reward& r) {
  // A zero count adds no entry; a negative one does, with an empty amount.
  if (r.count == 0) return;
  std::string path = EntryTemplate(r.type, r.id);
  if (path.empty()) return;
  gk::GameObject* entry = gk::Instantiate(path, Content());
  _bonus = entry;
  if (entry == nullptr) return;  // logged by Instantiate
  if (auto* show = entry->GetComponent<BonusShow>()) {
    // These two types have no icon in the template table, so their portrait must be set here.
    if (r.type == 20 || r.type == 100) show->SetImage(r.id, r.idInType, r.tier);
    show->SetInfo(r.count);
  }
  Place(entry);
}

void NotificationList::ShowBonusItem(const std::string& nameImage, int color) {
  gk::GameObject* entry = gk::Instantiate(PopupTemplates::kItemEntry, Content());
  _bonus = entry;
  if (entry == nullptr) return;
  // Item entries get no SetInfo call, so their amount text stays as the template built it, empty.
  if (auto* show = entry->GetComponent<BonusShow>()) show->SetImageItem(nameImage, color);
  Place(entry);
}

gk::Transform* NotificationList::Content() {
  gk::GameObject* box = content.Get();
  return box != nullptr ? &box->transform() : &transform();
}

void NotificationList::Place(gk::GameObject* entry) {
  entry->transform().SetParent(Content(), false);
  // The layout row follows sibling order, so appending last keeps the rewards in the order given.
  entry->transform().SetAsLastSibling();
  entry->transform().localScale = {1, 1, 1};
}

void NotificationList::Start() {
  gk::GameObject* box = content.Get();
  if (box == nullptr || box->transform().parent() == nullptr) return;
  auto* scroll = box->transform().parent()->gameObject()->GetComponent<gk::ScrollRect>();
  if (scroll == nullptr) return;
  // The row's width comes from its fitter, so the layout has to be settled before a horizontal
  // position of 0 can mean the first entry.
  gk::LayoutRebuilder::ForceRebuildLayoutImmediate(gk::EnsureRect(box));
  scroll->SetNormalizedPosition({0, scroll->normalizedPosition().y});
}

void NotificationList::OnclickClose() {
  if (closing_) return;
  closing_ = true;
  gk::Destroy(gameObject());
}

std::vector<Reward> ZipRewards(const std::vector<int>& type, const std::vector<int>& id,
                               const std::vector<int>& idInType, const std::vector<int>& tier,
                               const std::vector<int>& count, const std::vector<std::string>* image) {
  // The shortest list sets the length, so no index below runs past an end. With 3 types and 2
  // counts, n is 2 and the log reports 1 dropped.
  size_t n = std::min({type.size(), id.size(), idInType.size(), tier.size(), count.size()});
  if (image != nullptr) n = std::min(n, image->size());
  if (n < type.size())
    gk::LogError("Rewards: lists shorter than the types; " + std::to_string(type.size() - n) + " reward(s) dropped");
  std::vector<Reward> out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i)
    out.push_back({type[i], id[i], idInType[i], tier[i], count[i], image != nullptr ? (*image)[i] : std::string()});
  return out;
}
