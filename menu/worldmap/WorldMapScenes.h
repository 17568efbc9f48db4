#pragma once
// The scene "SelectMap" and the templates of the world map (the stage window, the seven maps),
// registered by name from one table.
//
//   Canvas/Background, Maps/BtnMap0..6, ArrowMap, BtnBack, PointMid (the stage window, toasts)
//   WindowStage: Board/{PointMap, Tabs/BtnMode0..2 (On, Off), Energy/{Text, BtnAdd}, Countdown,
//                Ticket, Gem, Chests/{StarBar, Chest0..2 (Light)}, BtnClose, InfoStage, InfoBuyEnergy}
//   Map<m>:      Stage0..11 (Stars/Star0..2, Bonus)
namespace gk {
class GameObject;
class Scene;
}  // namespace gk

class WorldMapScenes {
 public:
  static void Register();
  static void RegisterTemplates();  // the stage window and the maps
  static void BuildSelectMap(gk::Scene& scene);
  static void BuildWindowStage(gk::GameObject& root);
  static void BuildMap(gk::GameObject& root, int map);
};
