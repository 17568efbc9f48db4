#pragma once
// Builds the team editor inside the lobby's team view (part of the lobby's template).
#include "platform/core/Object.h"

class SelectMyTeam;
class SystemArena;

SelectMyTeam* BuildSelectMyTeam(gk::GameObject* view, SystemArena* lobby);
