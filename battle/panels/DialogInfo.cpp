/*
 * Fills the information panel with one hero form's description and three stats and places it on
 * the side away from the hero. Awake creates what the scene left out. ShowInformation then
 * positions the panel, lets SetDataHeroes work out the form's sums and copies them into the texts.
 */
#include "battle/panels/DialogInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/i18n/Localization.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"
#include "state/records/HeroInfo.h"
#include "state/stats/SetDataHeroes.h"
#include "state/ui/UiKit.h"

namespace {
// %g drops trailing zeros, so 12.50 reads "12.5" and 40 reads "40"; from a million up it switches
// to exponent form.
std::string Decimal(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}
}  // namespace

void DialogInfo::Awake() {
  gk::GameObject* self = gameObject();
  if (!UIInfo) UIInfo = self;
  if (!textInfo) textInfo = UiKit::Label(self, "TextInfo", "", {0, 25}, {560, 60}, 22);
  const char* names[3] = {"TextAtk", "TextHp", "TextArmor"};
  // Missing stat texts are made one by one, centred at x = -180, 0 and 180.
  for (int i = 0; i < 3; ++i)
    if (!textStat[static_cast<size_t>(i)])
      textStat[static_cast<size_t>(i)] = UiKit::Label(self, names[i], "", {-180.0f + 180.0f * i, -35}, {170, 40}, 24);
  if (!setDataHeroes) setDataHeroes = self->AddComponent<SetDataHeroes>();
}

void DialogInfo::ShowInformation(const std::shared_ptr<HeroInfo>& hero, gk::Vector3 position) {
  gameObject()->SetActive(true);  // wakes the panel the first time
  gk::GameObject* ui = UIInfo.Get();
  if (ui == nullptr) return;
  ui->SetActive(true);
  if (auto* rect = ui->GetComponent<gk::RectTransform>()) {
    // Away from the hero, and brought in as far as needed for the whole panel to stay on screen.
    float x = GameManager::aspectRatio * (position.x > 0 ? -380.0f : 380.0f);
    const auto* parent = ui->transform().parent() != nullptr ? ui->transform().parent()->gameObject()->GetComponent<gk::RectTransform>() : nullptr;
    if (parent != nullptr) {
      // This is how far the centre can move. A parent 1280 wide and a panel 600 wide at scale 1
      // leave (1280 - 600) / 2 - 8 = 332, so a wanted 380 becomes 332.
      const float room = (parent->rect().width - rect->rect().width * std::fabs(ui->transform().localScale.x)) / 2 - kScreenMargin;
      // A panel wider than its parent gives a negative room. Raising it to 0 centres the panel and
      // keeps clamp's lower bound from passing its upper one, which would be undefined.
      x = std::clamp(x, -std::max(room, 0.0f), std::max(room, 0.0f));
    }
    rect->SetAnchoredPosition({x, -50});
  }
  // With no hero the panel still opens, but its description is emptied.
  if (hero == nullptr) {
    if (gk::Text* t = textInfo.Get()) t->text.clear();
    return;
  }
  SetDataHeroes* stats = setDataHeroes.Get();
  // Must run before the sums are read below, as it loads them for this form.
  if (stats != nullptr) stats->SetDataInfo(hero->typeClass, hero->typeInClass, hero->tier);
  if (gk::Text* t = textInfo.Get())
    t->text = gk::Localization::Get("Heroes/Des_Hero" + std::to_string(hero->typeClass) + "_" +
                                    std::to_string(hero->typeInClass) + "_" + std::to_string(hero->tier));
  if (stats == nullptr) return;
  float values[3] = {stats->sumAtk, stats->sumHp, stats->sumArmor};
  for (size_t i = 0; i < 3; ++i)
    if (gk::Text* t = textStat[i].Get()) t->text = Decimal(values[i]);
}

void DialogInfo::HideUIInformation() {
  if (gk::GameObject* ui = UIInfo.Get()) ui->SetActive(false);
}
