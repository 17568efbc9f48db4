#pragma once
// Registration of the battle library: the scenes "GamePlay" and "Endless" and every template of
// battle/, heroes/ and enemies/. The program calls RegisterBattle() once, after the state folder.
void RegisterBattle();

// The battle's own scenes and templates (battle/ root, scene/, grid/, camera/, widgets/).
void RegisterBattleScene();
