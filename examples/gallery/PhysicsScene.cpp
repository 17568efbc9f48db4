// Physics: enemies walking a lane, heroes that light up what their circle query finds, shots
// pushed by a force that flash what their triggers touch, and a ray that reports its first hit.
#include <cstdio>
#include <string>

#include "examples/gallery/GalleryScenes.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace gallery {

std::string RegisterPhysicsScene();

namespace {

class Walk : public gk::Component {
 public:
  float speed = 1;
  void Update() override {
    gk::Vector3 p = transform().localPosition;
    p.x += speed * gk::Time::deltaTime;
    // Only the right end wraps, so `speed` is expected to be positive. The overshoot is dropped,
    // and the walker restarts at exactly -7.5.
    if (p.x > 7.5f) p.x = -7.5f;
    transform().localPosition = p;
  }
};

// Tints an enemy while something marks it; hit flashes come from the triggers.
class EnemyMark : public gk::Component, public gk::TriggerListener {
 public:
  // A mark that lasts one frame: Tower::Update() sets it, and LateUpdate() reads and clears it.
  // This relies on LateUpdate() running after the towers' updates.
  bool inRange = false;
  float flash = 0;
  void OnTriggerEnter2D(gk::Collider2D* other) override {
    if (other->CompareTag("Bullet")) flash = 0.2f;
  }
  void LateUpdate() override {
    flash -= gk::Time::deltaTime;
    auto* sr = GetComponent<gk::SpriteRenderer>();
    // The flash wins over the range tint: white while it lasts, then red if a tower marked the
    // enemy this frame, otherwise green.
    sr->color = flash > 0 ? gk::Color{1, 1, 1, 1} : (inRange ? gk::Color{1, 0.4f, 0.4f, 1} : gk::Color{0.6f, 0.8f, 0.6f, 1});
    // Cleared each frame, so an enemy that leaves the range turns green again without being told.
    inRange = false;
  }
};

// A hero asks for every enemy within its range once per frame and shoots now and then.
class Tower : public gk::Component {
 public:
  float range = 2.2f;
  float cooldown = 0;
  int found = 0;
  void Update() override {
    auto hits = gk::Physics2D::OverlapCircleAll(transform().position().xy(), range, gk::LayerMask::GetMask("Enemy"));
    found = static_cast<int>(hits.size());
    for (auto* c : hits)
      if (auto* m = c->GetComponent<EnemyMark>()) m->inRange = true;
    // The cooldown also runs down while nobody is in range, so the first enemy to enter after a
    // pause is shot at once. After a shot it is set back to 0.6 seconds.
    cooldown -= gk::Time::deltaTime;
    if (!hits.empty() && cooldown <= 0) {
      cooldown = 0.6f;
      // Takes the first hit in the order the query returns, without comparing distances.
      Shoot(hits.front()->transform().position().xy());
    }
  }

 private:
  // The shot is aimed once, at where the target stands now, and does not follow it. The direction
  // is normalized, so the speed does not depend on the distance.
  void Shoot(gk::Vector2 target) {
    auto* go = gk::GameObject::Create("Shot");
    // EnemyMark compares against this exact tag. The separate "Effect" layer keeps shots out of
    // the tower queries and the ray, which both look only at "Enemy".
    go->tag = "Bullet";
    go->layer = gk::LayerMask::NameToLayer("Effect");
    go->transform().localPosition = transform().localPosition;
    go->transform().localScale = {0.3f, 0.3f, 1};
    go->AddComponent<gk::SpriteRenderer>()->SetSprite("EffectGamePlay/Spark");
    auto* c = go->AddComponent<gk::CircleCollider2D>();
    c->radius = 0.3f;
    // A trigger is not stopped by what it touches, so one shot can flash several enemies on its
    // way.
    c->isTrigger = true;
    // Force 300 at mass 1 and the 0.02 s step: 6 units/s (see Rigidbody2D.h).
    go->AddComponent<gk::Rigidbody2D>()->AddForce((target - transform().position().xy()).normalized() * 300);
    // At 6 units per second, one second carries the shot about 6 units, well past the tower's
    // range of 2.2, before it is removed.
    gk::Destroy(go, 1.0f);
  }
};

class Readout : public gk::Component {
 public:
  // Must be set before the first Update(), which uses it without a null check; Build() does so as
  // it adds the component.
  gk::Text* text = nullptr;
  void Update() override {
    // Runs from x -7.5 to 7.5, the full length of the walkers' lane, at the height of their lowest
    // row.
    gk::RaycastHit2D hit = gk::Physics2D::Raycast({-7.5f, -0.6f}, {1, 0}, 15, gk::LayerMask::GetMask("Enemy"));
    char buf[160];
    // The hit is tested before its object or distance is read, because a miss has no object to
    // name. An overlong line is cut to fit the buffer.
    std::snprintf(buf, sizeof buf, "colliders %d   trigger pairs %d   ray from the left: %s at %.2f", gk::Physics2D::ColliderCount(),
                  gk::Physics2D::TouchingPairs(), hit ? hit.gameObject()->name.c_str() : "nothing", hit ? hit.distance : 0.0f);
    text->text = buf;
  }
};

void Build(gk::Scene&) {
  auto* camGo = gk::GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform().localPosition = {0, 0, -10};
  camGo->AddComponent<gk::Camera>()->backgroundColor = {0.1f, 0.14f, 0.12f, 1};

  int enemyLayer = gk::LayerMask::NameToLayer("Enemy");
  for (int i = 0; i < 12; ++i) {
    auto* go = gk::GameObject::Create("Enemy" + std::to_string(i));
    go->tag = "Enemy";
    go->layer = enemyLayer;
    // Spreads twelve enemies from x -7.5 to 6.25 over three rows at y -0.6, -0.1 and 0.4. Enemy 4,
    // for example, starts at x -2.5 in the middle row.
    go->transform().localPosition = {-7.5f + 1.25f * static_cast<float>(i), -0.6f + 0.5f * static_cast<float>(i % 3), 0};
    go->transform().localScale = {0.5f, 0.5f, 1};
    go->AddComponent<gk::SpriteRenderer>()->SetSprite("Enemies/Monster_Slime");
    go->AddComponent<gk::CircleCollider2D>()->radius = 0.6f;
    // Four speeds from 0.8 to 1.1 make the enemies drift apart, so the groups within a tower's
    // range keep changing.
    go->AddComponent<Walk>()->speed = 0.8f + 0.1f * static_cast<float>(i % 4);
    go->AddComponent<EnemyMark>();
  }
  int heroLayer = gk::LayerMask::NameToLayer("Heroes");
  for (int i = 0; i < 4; ++i) {
    auto* go = gk::GameObject::Create("Hero" + std::to_string(i));
    go->tag = "Heroes";
    go->layer = heroLayer;
    // Heroes alternate above and below the lane at x -5, -1.7, 1.6 and 4.9. With a range of 2.2,
    // those above reach down to y 0 and those below reach up to y -0.6, so the two sides favour
    // different rows.
    go->transform().localPosition = {-5.0f + 3.3f * static_cast<float>(i), i % 2 == 0 ? 2.2f : -2.8f, 0};
    go->transform().localScale = {0.6f, 0.6f, 1};
    go->AddComponent<gk::SpriteRenderer>()->SetSprite("Heroes/Knight");
    go->AddComponent<gk::BoxCollider2D>();
    go->AddComponent<Tower>();
  }

  auto* canvas = gk::GameObject::Create("Canvas")->AddComponent<gk::Canvas>();
  auto* text = gk::GameObject::Create("Readout", &canvas->transform())->AddComponent<gk::Text>();
  text->fontSize = 18;
  text->raycastTarget = false;
  auto* rt = text->rectTransform();
  rt->SetAnchors({0, 0}, {1, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({16, 70});
  // With the left pivot at x 16, a width 32 less than the canvas leaves 16 pixels free on each
  // side.
  rt->SetSizeDelta({-32, 30});
  camGo->AddComponent<Readout>()->text = text;

  AddTitle("Physics", "circle queries (red), trigger hits (white), a ray");
}

}  // namespace

std::string RegisterPhysicsScene() {
  gk::SceneManager::RegisterScene("GalleryPhysics", Build);
  return "GalleryPhysics";
}

}  // namespace gallery
