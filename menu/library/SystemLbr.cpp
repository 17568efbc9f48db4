/*
 * Runs a paged book of enemies in which key_stage decides what is uncovered. ShowPage maps the
 * current page to nine neighbouring entries of idAllEnemies and hands their ids to the slots,
 * which draw a portrait or a question mark. A tapped slot calls back into ShowInfoEnemies, and
 * both sides test Revealed, so a covered enemy opens no panel.
 */
#include "menu/library/SystemLbr.h"

#include "platform/core/Log.h"
#include "platform/i18n/Localization.h"
#include "state/GameManager.h"

namespace {
// The runs and the list give 18 + 24 + 2 + 7 + 9 + 8 + 21 = 89 ids, and the other ten entries
// become -1. Ten pages reach entry 89, so there is visible room for one more id.
constexpr std::array<int, SystemLbr::kBook> BookOrder() {
  std::array<int, SystemLbr::kBook> b{};
  size_t n = 0;
  auto run = [&](int from, int to) {
    for (int i = from; i <= to; ++i) b[n++] = i;
  };
  run(0, 17);
  run(19, 42);
  run(45, 46);
  run(48, 54);
  run(56, 64);
  run(67, 74);
  for (int id : {79, 75, 76, 77, 78, 80, 81, 90, 82, 87, 84, 85, 86, 91, 88, 93, 89, 92, 94, 96, 95}) b[n++] = id;
  while (n < b.size()) b[n++] = -1;
  return b;
}
}  // namespace

const std::array<int, SystemLbr::kBook> SystemLbr::kBookOrder = BookOrder();

bool SystemLbr::Revealed(int id) {
  // The id must lie in both lists, because a revealed enemy needs a threshold and also a name for
  // its portrait.
  if (id < 0 || id >= static_cast<int>(GameManager::stageUnlock.size()) ||
      id >= static_cast<int>(GameManager::nameMonster.size()))
    return false;
  return GameManager::key_stage >= GameManager::stageUnlock[static_cast<size_t>(id)];
}

std::string SystemLbr::Portrait(int id) {
  if (id < 0 || id >= static_cast<int>(GameManager::nameMonster.size())) return {};
  return "IconEnemiesLibrary/" + GameManager::nameMonster[static_cast<size_t>(id)];
}

// [SECTION] Icon slot

bool IconEnemiesLbr::Revealed() const { return SystemLbr::Revealed(idEnemies); }

void IconEnemiesLbr::SetIconEnemies(int id) {
  // Stored before Revealed() is called, which reads it.
  idEnemies = id;
  gk::Image* img = imgIconEnmies.Get();
  if (img == nullptr) return;
  const bool shown = Revealed();
  img->SetSprite(shown ? SystemLbr::Portrait(id) : spriteQuestion);
  img->raycastTarget = shown;
}

void IconEnemiesLbr::OnclickMySeft() {
  if (!Revealed()) return;
  if (SystemLbr* lbr = systemLibrary.Get()) lbr->ShowInfoEnemies(idEnemies);
}

// [SECTION] Screen

void SystemLbr::Start() {
  slide_.In(board.Get(), this);
  ShowPage();
}

void SystemLbr::ShowPage() {
  for (int i = 0; i < kSlots; ++i) {
    // Page 2, slot 4 is entry 22, which holds enemy 23 because the book skips id 18.
    const int index = countPage * kSlots + i;
    if (IconEnemiesLbr* icon = iconEnemies[static_cast<size_t>(i)].Get())
      icon->SetIconEnemies(index >= 0 && index < kBook ? idAllEnemies[static_cast<size_t>(index)] : -1);
  }
  // The total is written out here, so it has to change together with kPages.
  if (gk::Text* t = textPage.Get()) t->text = std::to_string(countPage + 1) + " / 10";
}

void SystemLbr::OnclickNextPage() {
  // From page index 8 one more step is allowed; at 9, the last page, the tap does nothing.
  if (countPage > kPages - 2) return;
  ++countPage;
  ShowPage();
}

void SystemLbr::OnclickBackPage() {
  if (countPage <= 0) return;
  --countPage;
  ShowPage();
}

void SystemLbr::ShowInfoEnemies(int id) {
  if (!Revealed(id)) return;
  if (gk::GameObject* info = Info.Get()) info->SetActive(true);
  if (gk::Image* img = imgIconEnmies.Get()) img->SetSprite(Portrait(id));
  if (gk::Text* t = textNameEnemies.Get()) t->text = gk::Localization::Get("Enemies/Name_Enemies_" + std::to_string(id));
  if (gk::Text* t = textDesEnemies.Get()) t->text = gk::Localization::Get("Enemies/Des_Enemies_" + std::to_string(id));
}

void SystemLbr::OnclickCloseInfo() {
  if (gk::GameObject* info = Info.Get()) info->SetActive(false);
}

void SystemLbr::OnclickBack() { slide_.Out(board.Get(), this, main_handle()); }
