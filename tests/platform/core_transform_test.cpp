/*
 * Checks how transforms combine with their parents, how parenting and sibling moves change the
 * hierarchy, and how objects are found by path or tag. The later tests work on the list of root
 * objects, which has to keep its order while roots are destroyed, moved under a parent or handed
 * to the kept scene. Destroyed objects leave at the end of a frame, so those tests run a frame
 * before they read the list.
 */
#include <gtest/gtest.h>

#include "core_test_support.h"

using namespace gk;

namespace {
// Compares with a tolerance because rotation goes through float sines and cosines, where a quarter
// turn does not give an exact zero.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

class TransformTest : public CoreTest {};

// The expected values fix the order: scale first, then rotate, then move. In the fifth case the
// child's (1, 0) is doubled to (2, 0), turned by 180 degrees to (-2, 0) and moved by (1, 1) to
// (-1, 1).
TEST_F(TransformTest, WorldPositionComposesParentScaleRotationAndPosition) {
  struct Case {
    Vector3 parentPos;
    float parentRot;
    Vector3 parentScale;
    Vector3 childLocal;
    Vector3 expectedWorld;
  };
  const Case cases[] = {
      {{0, 0, 0}, 0, {1, 1, 1}, {1, 2, 0}, {1, 2, 0}},
      {{10, 5, 0}, 0, {1, 1, 1}, {1, 2, 0}, {11, 7, 0}},
      {{0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
      {{0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
      {{1, 1, 0}, 180, {2, 2, 1}, {1, 0, 0}, {-1, 1, 0}},
      {{0, 0, 5}, 0, {1, 1, 1}, {0, 0, 1}, {0, 0, 6}},
  };
  for (const auto& c : cases) {
    GameObject* parent = GameObject::Create("P");
    parent->transform().localPosition = c.parentPos;
    parent->transform().localEulerAngles.z = c.parentRot;
    parent->transform().localScale = c.parentScale;
    GameObject* child = GameObject::Create("C", &parent->transform());
    child->transform().localPosition = c.childLocal;
    ExpectNear(child->transform().position(), c.expectedWorld);
    // And back: setting the world position recovers the local one.
    child->transform().SetPosition(c.expectedWorld);
    ExpectNear(child->transform().localPosition, c.childLocal);
    // Clears this case's objects so that the next one starts from an empty world.
    Engine::Reset();
  }
}

TEST_F(TransformTest, SetParentKeepsOrResetsWorldValues) {
  GameObject* a = GameObject::Create("A");
  a->transform().localPosition = {5, 0, 0};
  a->transform().localScale = {2, 2, 1};
  a->transform().localEulerAngles.z = 30;
  GameObject* b = GameObject::Create("B");
  b->transform().localPosition = {7, 3, 0};
  b->transform().localEulerAngles.z = 45;

  // Keeping the world values means new local ones: under a parent turned by 30 degrees and scaled
  // by 2, b needs a local turn of 15 and a local scale of 0.5 on x and y.
  b->transform().SetParent(&a->transform(), true);
  ExpectNear(b->transform().position(), {7, 3, 0});
  EXPECT_NEAR(b->transform().rotationZ(), 45, 1e-4f);
  ExpectNear(b->transform().lossyScale(), {1, 1, 1});

  GameObject* c = GameObject::Create("C");
  c->transform().localPosition = {1, 0, 0};
  // With false the local values stay and the object moves in the world: local x of 1 is scaled to
  // 2 and turned by 30 degrees, so world x is 5 + 2 * cos(30), about 6.73.
  c->transform().SetParent(&a->transform(), false);
  ExpectNear(c->transform().localPosition, {1, 0, 0});
  EXPECT_NEAR(c->transform().position().x, 5 + 2 * std::cos(30 * Mathf::Deg2Rad), 1e-4f);

  // A root has no parent to combine with, so the kept world position becomes the local one.
  c->transform().SetParent(nullptr, true);
  EXPECT_EQ(c->transform().parent(), nullptr);
  EXPECT_NEAR(c->transform().localPosition.x, 5 + 2 * std::cos(30 * Mathf::Deg2Rad), 1e-4f);
}

TEST_F(TransformTest, SiblingOrderAndPaths) {
  GameObject* root = GameObject::Create("Canvas");
  for (const char* n : {"A", "B", "C"}) GameObject::Create(n, &root->transform());
  Transform& t = root->transform();
  t.Find("C")->SetAsFirstSibling();
  EXPECT_EQ(t.GetChild(0)->gameObject()->name, "C");
  EXPECT_EQ(t.GetChild(1)->gameObject()->name, "A");
  // The index counts places after the object has been taken out: C leaves C, A, B and goes in at 1
  // of A, B, which gives A, C, B.
  t.Find("C")->SetSiblingIndex(1);
  EXPECT_EQ(t.GetChild(0)->gameObject()->name, "A");
  EXPECT_EQ(t.GetChild(1)->gameObject()->name, "C");
  t.Find("A")->SetAsLastSibling();
  EXPECT_EQ(t.GetChild(2)->gameObject()->name, "A");
  EXPECT_EQ(t.Find("A")->GetSiblingIndex(), 2);
  t.Find("B")->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(t.Find("B")->GetSiblingIndex(), 2);

  GameObject* deep = GameObject::Create("BtnStart", t.Find("B"));
  EXPECT_EQ(deep->transform().Path(), "Canvas/B/BtnStart");
  EXPECT_EQ(t.Find("B/BtnStart"), &deep->transform());
  EXPECT_EQ(GameObject::Find("Canvas/B/BtnStart"), deep);
  // Without a leading slash the path may start below a root, as B does here.
  EXPECT_EQ(GameObject::Find("B/BtnStart"), deep);
  EXPECT_EQ(GameObject::Find("/B/BtnStart"), nullptr);  // "/" anchors at a root
  EXPECT_EQ(GameObject::Find("Missing"), nullptr);
  {
    LogCapture log;
    EXPECT_EQ(t.GetChild(7), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "out of bounds"));
  }
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B", &a->transform());
  LogCapture log;
  // Accepting this would close a loop, a under b under a, so the call has to leave both parents as
  // they were.
  a->transform().SetParent(&b->transform());
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_EQ(b->transform().parent(), &a->transform());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "descendant"));
}

TEST_F(TransformTest, FindSkipsInactiveButTransformFindDoesNot) {
  GameObject* root = GameObject::Create("Root");
  GameObject* hidden = GameObject::Create("Hidden", &root->transform());
  hidden->tag = "Enemy";
  hidden->SetActive(false);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
  EXPECT_EQ(root->transform().Find("Hidden"), &hidden->transform());
  hidden->SetActive(true);
  EXPECT_EQ(GameObject::Find("Hidden"), hidden);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
}

namespace {
// Reads the active scene alone, so objects moved to the kept scene drop out of the result.
std::vector<std::string> RootNames() {
  std::vector<std::string> out;
  for (GameObject* go : SceneManager::GetActiveScene().GetRootGameObjects()) out.push_back(go->name);
  return out;
}
}  // namespace

TEST_F(TransformTest, RootsKeepTheirOrderWhateverLeavesThem) {
  for (const char* n : {"A", "B", "C", "D", "E", "F"}) GameObject::Create(n);
  GameObject* twin = GameObject::Create("C");  // a second of the name, later in the order
  Destroy(GameObject::Find("A"));  // first
  Destroy(GameObject::Find("D"));  // middle
  // Goes by pointer, since a lookup of "C" would give the older object of that name.
  Destroy(twin);                   // last
  Frame();
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"B", "C", "E", "F"}));
  // Into a parent and out again: back at the end of the roots.
  GameObject::Find("C")->transform().SetParent(&GameObject::Find("F")->transform());
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"B", "E", "F"}));
  GameObject* c = GameObject::Find("F/C");
  ASSERT_NE(c, nullptr);
  c->transform().SetParent(nullptr);
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"B", "E", "F", "C"}));
  EXPECT_EQ(c->transform().GetSiblingIndex(), 3);
  DontDestroyOnLoad(GameObject::Find("E"));
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"B", "F", "C"}));
  ASSERT_EQ(SceneManager::KeptScene().GetRootGameObjects().size(), 1u);
  EXPECT_EQ(SceneManager::KeptScene().GetRootGameObjects()[0]->name, "E");
  // Destroyed from the front while newer roots keep coming: the newest stay in creation order.
  for (int i = 0; i < 40; ++i) {
    GameObject::Create("N" + std::to_string(i));
    // Each odd round removes the root made one round earlier, so the even numbers go and the odd
    // ones stay.
    if (i % 2 == 1) Destroy(GameObject::Find("N" + std::to_string(i - 1)));
    Frame();
  }
  std::vector<std::string> names = RootNames();
  // B, F and C from before, plus the 20 odd-numbered roots.
  ASSERT_EQ(names.size(), 23u);
  EXPECT_EQ(names[3], "N1");
  EXPECT_EQ(names.back(), "N39");
}

TEST_F(TransformTest, ManyRootsGoingLeaveTheRestInOrderForLookupsAndSiblingIndexes) {
  std::vector<GameObject*> roots;
  for (int i = 0; i < 100; ++i) roots.push_back(GameObject::Create(i % 10 == 9 ? "Dup" : "R" + std::to_string(i)));
  // The pointers of destroyed roots stay in the vector, so after the frame only indexes that are
  // not multiples of 3 may be used.
  for (int i = 0; i < 100; i += 3) Destroy(roots[static_cast<size_t>(i)]);  // 34 go, the first "Dup" too
  Frame();
  std::vector<std::string> want;
  for (int i = 0; i < 100; ++i)
    if (i % 3 != 0) want.push_back(i % 10 == 9 ? "Dup" : "R" + std::to_string(i));
  EXPECT_EQ(RootNames(), want);
  EXPECT_EQ(GameObject::Find("Dup"), roots[19]) << "the first in order of those left";
  // Of the 98 roots created before this one, 33 had a multiple of 3 as index and are gone, which
  // leaves 65 ahead of it.
  EXPECT_EQ(roots[98]->transform().GetSiblingIndex(), 65);
  GameObject* late = GameObject::Create("Late");
  EXPECT_EQ(RootNames().back(), "Late");
  late->transform().SetAsFirstSibling();
  EXPECT_EQ(RootNames().front(), "Late");
  // A few more from the middle, fewer than the list's half: lookups still skip nothing and count
  // places as the scene shows them.
  Destroy(roots[50]);
  Destroy(roots[52]);
  Frame();
  EXPECT_EQ(GameObject::Find("R53"), roots[53]);
  EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 65u);
  // Of the 53 roots created before this one, 18 went in the first round and two just now, which
  // leaves 33, and "Late" at the front makes 34.
  EXPECT_EQ(roots[53]->transform().GetSiblingIndex(), 34);
  // No object here has children, so the live count has to equal the root count: 66 survivors plus
  // "Late" less two.
  EXPECT_EQ(Engine::LiveObjectCount(), 65u);
}
