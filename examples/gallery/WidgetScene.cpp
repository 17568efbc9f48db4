// Widgets: buttons (one refusing), a toggle, an input field, filled images, the grey material, a
// scroll view with a vertical layout, a horizontal row, and Vietnamese and rich text.
#include <cmath>
#include <memory>
#include <string>

#include "examples/gallery/GalleryScenes.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace gallery {

namespace {

using gk::Color;
using gk::Transform;
using gk::Vector2;

// Lays out three panels of widgets on one canvas: controls on the left, filled and grey images in
// the middle, lists on the right. Label and MakeButton produce the repeated pieces, and Build
// wires them together. Afterwards the scene changes in two ways: listeners rewrite label texts
// when a button or the toggle is used, and FillCycle sets the fill of the images Build gave it on
// each frame. The listeners hold plain pointers to labels of this same scene.
gk::Text* Label(Transform* parent, const char* name, const std::string& s, int size,
                gk::TextAnchor align = gk::TextAnchor::MiddleCenter) {
  auto* t = gk::GameObject::Create(name, parent)->AddComponent<gk::Text>();
  t->text = s;
  t->fontSize = size;
  t->alignment = align;
  t->rectTransform()->Stretch();
  return t;
}

// The Image and the Button are on the same object, which lets Build fetch the image from the
// returned button to change its material.
gk::Button* MakeButton(Transform* parent, const char* name, const std::string& caption, Vector2 pos, Color c) {
  auto* img = Panel(parent, name, {0.5f, 0.5f}, pos, {220, 64}, c);
  auto* b = img->gameObject()->AddComponent<gk::Button>();
  Label(&img->transform(), "Text", caption, 24);
  return b;
}

// Animates the fill bars so the window shows them moving.
class FillCycle : public gk::Component {
 public:
  // Filled by Build; entries must not be null, as Update writes through each one.
  std::vector<gk::Image*> images;
  void Update() override {
    // Maps the sine from -1..1 to 0..1, and the next line maps that to 0.15..1, so the bars never
    // empty fully. At time 0 the fill is 0.575, and one cycle takes about 4.2 s.
    float f = 0.5f + 0.5f * std::sin(static_cast<float>(gk::Time::time) * 1.5f);
    for (auto* i : images) i->fillAmount = 0.15f + 0.85f * f;
  }
};

void Build(gk::Scene&) {
  auto* camGo = gk::GameObject::Create("Main Camera");
  auto* cam = camGo->AddComponent<gk::Camera>();
  cam->backgroundColor = {0.16f, 0.2f, 0.26f, 1};
  auto* canvas = gk::GameObject::Create("Canvas")->AddComponent<gk::Canvas>();
  Transform* root = &canvas->transform();

  // ---- left column: buttons, toggle, input field ----
  auto* left = Panel(root, "Controls", {0, 0.5f}, {230, -20}, {420, 560}, {0.1f, 0.12f, 0.16f, 0.9f});
  Transform* lt = &left->transform();
  auto* status = Label(lt, "Status", "Chưa bấm nút nào", 20);
  Place(status->gameObject(), {0.5f, 1}, {0, -36}, {400, 40});
  // Shared so that the count outlives Build; the listener's copy keeps it alive.
  auto clicks = std::make_shared<int>(0);
  auto* buy = MakeButton(lt, "ButtonBuy", "Mua ngay", {0, 170}, {0.2f, 0.7f, 0.35f, 1});
  buy->onClick.AddListener([status, clicks] {
    // Counted before the text is built, so the first click shows 1. Only the number sits inside
    // the colour tag.
    ++*clicks;
    status->text = "Đã bấm <color=#FFD700>" + std::to_string(*clicks) + "</color> lần";
  });
  auto* locked = MakeButton(lt, "ButtonLocked", "Khóa (không bấm được)", {0, 90}, {0.7f, 0.3f, 0.3f, 1});
  locked->interactable = false;
  // The grey look is set separately from interactable, so code that unlocks the button must also
  // put the material back.
  locked->GetComponent<gk::Image>()->material = gk::Material::Grey();

  auto* toggleBox = Panel(lt, "ToggleSound", {0.5f, 0.5f}, {-150, 10}, {40, 40}, {0.9f, 0.9f, 0.9f, 1});
  auto* check = Panel(&toggleBox->transform(), "Check", {0.5f, 0.5f}, {0, 0}, {26, 26}, {0.2f, 0.6f, 0.95f, 1});
  auto* toggle = toggleBox->gameObject()->AddComponent<gk::Toggle>();
  toggle->graphic = check->gameObject();
  // The starting text says "on" and is written by hand, since the listener below acts only on a
  // change. It has to agree with the toggle's initial state.
  auto* tl = Label(lt, "ToggleLabel", "Âm thanh: bật", 22, gk::TextAnchor::MiddleLeft);
  Place(tl->gameObject(), {0.5f, 0.5f}, {40, 10}, {300, 40});
  toggle->onValueChanged.AddListener([tl](bool on) { tl->text = on ? "Âm thanh: bật" : "Âm thanh: tắt"; });

  auto* fieldBg = Panel(lt, "InputName", {0.5f, 0.5f}, {0, -70}, {360, 56}, {0.95f, 0.95f, 0.92f, 1});
  auto* field = fieldBg->gameObject()->AddComponent<gk::InputField>();
  auto* fieldText = Label(&fieldBg->transform(), "Text", "", 24, gk::TextAnchor::MiddleLeft);
  fieldText->color = {0.1f, 0.1f, 0.1f, 1};
  // On a stretched rectangle a negative size delta is an inset: the text is 20 narrower than the
  // 360 wide field. The placeholder gets the same inset, so both texts begin at the same place.
  fieldText->rectTransform()->SetSizeDelta({-20, 0});
  auto* ph = Label(&fieldBg->transform(), "Placeholder", "Nhập tên của bạn...", 22, gk::TextAnchor::MiddleLeft);
  ph->color = {0.5f, 0.5f, 0.5f, 1};
  ph->rectTransform()->SetSizeDelta({-20, 0});
  field->textComponent = fieldText;
  field->placeholder = ph->gameObject();
  // Comes after textComponent and placeholder are assigned, so the field already has both when its
  // text is set.
  field->SetText("Nguyễn Thị Hà");

  auto* rich = Label(lt, "RichText", "Phiên bản <color=#FF6060>1.2.0</color> - <color=#60FF60>mới</color>", 22);
  Place(rich->gameObject(), {0.5f, 0}, {0, 100}, {400, 40});
  auto* viet = Label(lt, "Vietnamese", "Tiếng Việt: ắ ằ ẳ ẵ ặ ấ ầ ẩ ẫ ậ đ ơ ư ữ ự", 20);
  Place(viet->gameObject(), {0.5f, 0}, {0, 50}, {400, 40});

  // ---- middle: fill methods and the grey material ----
  auto* mid = Panel(root, "Fills", {0.5f, 0.5f}, {0, -20}, {380, 560}, {0.1f, 0.12f, 0.16f, 0.9f});
  Transform* mt = &mid->transform();
  auto* cycle = mid->gameObject()->AddComponent<FillCycle>();
  // One row per fill method. The meaning of origin depends on the method beside it, so change the
  // two together.
  struct FillDemo {
    const char* name;
    gk::FillMethod method;
    int origin;
    Vector2 pos, size;
    const char* sprite;
  };
  const FillDemo demos[] = {
      {"FillHorizontal", gk::FillMethod::Horizontal, 0, {0, 200}, {320, 40}, "UI/BarHealth"},
      {"FillVertical", gk::FillMethod::Vertical, 0, {-110, 40}, {60, 200}, "UI/Gauge"},
      {"FillRadial", gk::FillMethod::Radial360, 2, {50, 40}, {180, 180}, "IconSkill/Cooldown"},
  };
  for (const FillDemo& d : demos) {
    // Uses the same position and size as the bar created next, so the dark track shows where the
    // bar is not filled.
    Panel(mt, "Track", {0.5f, 0.5f}, d.pos, d.size, {0, 0, 0, 0.5f});
    auto* img = Panel(mt, d.name, {0.5f, 0.5f}, d.pos, d.size, Color::white());
    img->SetSprite(d.sprite);
    img->type = gk::ImageType::Filled;
    img->fillMethod = d.method;
    img->fillOrigin = d.origin;
    // Only a starting value: FillCycle overwrites it on its first Update.
    img->fillAmount = 0.65f;
    cycle->images.push_back(img);
  }
  auto* icon = Panel(mt, "Icon", {0.5f, 0.5f}, {-80, -160}, {110, 110}, Color::white());
  icon->SetSprite("IconSoldier/Soldier4");
  // Same sprite, size and tint as the icon beside it, so the material is the only difference to
  // see.
  auto* grey = Panel(mt, "IconGrey", {0.5f, 0.5f}, {80, -160}, {110, 110}, Color::white());
  grey->SetSprite("IconSoldier/Soldier4");
  grey->material = gk::Material::Grey();
  auto* greyLabel = Label(mt, "GreyLabel", "thường / xám", 20);
  Place(greyLabel->gameObject(), {0.5f, 0}, {0, 30}, {360, 30});

  // ---- right: a scroll view with a vertical list, a horizontal row above it ----
  auto* right = Panel(root, "Lists", {1, 0.5f}, {-230, -20}, {420, 560}, {0.1f, 0.12f, 0.16f, 0.9f});
  Transform* rtf = &right->transform();
  auto* row = gk::GameObject::Create("Row", rtf);
  Place(row, {0.5f, 1}, {0, -60}, {400, 80});
  auto* h = row->AddComponent<gk::HorizontalLayoutGroup>();
  h->spacing = 8;
  h->childAlignment = gk::TextAnchor::MiddleCenter;
  const char* heads[] = {"ImageAvatar/Lan", "ImageAvatar/Minh", "ImageAvatar/Dũng", "ImageAvatar/Hương"};
  for (const char* p : heads) {
    // The zero position is a placeholder, as the layout group arranges the avatars. Four of 72
    // with three gaps of 8 take 312 of the row's 400.
    auto* a = Panel(&row->transform(), "Avatar", {0.5f, 0.5f}, {0, 0}, {72, 72}, Color::white());
    a->SetSprite(p);
  }
  auto* scrollBg = Panel(rtf, "Scroll", {0.5f, 0}, {0, 20}, {380, 400}, {0.05f, 0.06f, 0.08f, 1});
  // With the pivot on the bottom edge, the offset of 20 is the gap between the panel's bottom and
  // the scroll area.
  scrollBg->rectTransform()->SetPivot({0.5f, 0});
  auto* scroll = scrollBg->gameObject()->AddComponent<gk::ScrollRect>();
  scroll->horizontal = false;
  auto* content = gk::EnsureRect(gk::GameObject::Create("Content", &scrollBg->transform()));
  // Anchored along the top edge at full width with the pivot at the top, so the list grows
  // downwards as its height increases.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  auto* v = content->gameObject()->AddComponent<gk::VerticalLayoutGroup>();
  v->spacing = 6;
  v->padding = {8, 8, 8, 8};
  // Needed because the items are created with width 0 and take their width from the group.
  v->childControlWidth = true;
  // Sets the content's height from its items: eight of 60, seven gaps of 6 and 16 of padding make
  // 538, more than the 400 high view, so there is something to scroll.
  content->gameObject()->AddComponent<gk::ContentSizeFitter>()->verticalFit = gk::FitMode::PreferredSize;
  scroll->content = content;
  const char* items[] = {"Kiếm sắt", "Khiên gỗ", "Bình máu", "Ngọc xanh", "Cung dài", "Giáp bạc", "Nhẫn vàng", "Sách phép"};
  // The bound must match the number of names above.
  for (int i = 0; i < 8; ++i) {
    auto* item = Panel(&content->transform(), "Item", {0.5f, 0.5f}, {0, 0}, {0, 60}, {0.2f, 0.24f, 0.3f, 1});
    auto* ic = Panel(&item->transform(), "Icon", {0, 0.5f}, {34, 0}, {48, 48}, Color::white());
    ic->SetSprite("IconItem/" + std::to_string(i));
    auto* name = Label(&item->transform(), "Name", std::string(items[i]) + "  x" + std::to_string(i + 1), 22,
                       gk::TextAnchor::MiddleLeft);
    // Together with the next line this keeps the name clear of the icon: 80 narrower and moved
    // right by 40, the label starts 80 from the item's left edge and ends at its right edge, while
    // the icon ends at 58.
    name->rectTransform()->SetAnchoredPosition({40, 0});
    name->rectTransform()->SetSizeDelta({-80, 0});
    name->raycastTarget = false;
  }

  AddTitle("Widgets and Vietnamese text", "bấm nút, gõ chữ, kéo danh sách");
}

}  // namespace

// The returned name is the one registered, so both literals must stay equal.
std::string RegisterWidgetScene() {
  gk::SceneManager::RegisterScene("GalleryWidgets", Build);
  return "GalleryWidgets";
}

}  // namespace gallery
