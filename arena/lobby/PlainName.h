#pragma once
// A name that came from another player (or from the store) is shown as the letters it holds: the
// text's markup is switched off, so "<color=red>" reads as those characters, and it fits its box.
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

inline void ShowPlainName(const gk::Ref<gk::Text>& text, const std::string& name) {
  gk::Text* t = text.Get();
  if (t == nullptr) return;
  t->supportRichText = false;
  t->resizeTextForBestFit = true;
  t->resizeTextMaxSize = t->fontSize;
  t->resizeTextMinSize = 12;
  t->text = name;
}
