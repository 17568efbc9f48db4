#include "heroes/rules/Repeat.h"

namespace hero_rules {

// Not a template and not inline: one compiled body serves every caller's volley.
gk::Routine Repeat(int times, float gap, std::function<bool()> step) {
  for (int i = 0; i < times; ++i) {
    co_await gk::WaitForSeconds{gap};
    if (!step()) co_return;
  }
}

}  // namespace hero_rules
