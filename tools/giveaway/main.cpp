// giveaway --participants N --winners K [--seed S]
// Draws K distinct winners among participants 0 .. N-1 and prints one line per winner.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <optional>
#include <random>

#include "tools/giveaway/GiveawayDraw.h"

int main(int argc, char** argv) {
  CLI::App app{"Giveaway draw: distinct winners picked uniformly among numbered participants"};
  // Kept as text so that Accept judges what was typed and words the refusal.
  std::string participants, winners;
  std::optional<uint64_t> seed;
  app.add_option("-p,--participants", participants, "number of participants (numbered from 0)");
  app.add_option("-w,--winners", winners, "number of winners, fewer than the participants");
  app.add_option("-s,--seed", seed, "seed of the random source, for a draw that can be repeated");
  CLI11_PARSE(app, argc, argv);

  // The optional tells a given seed of 0 from no seed. Without one, two 32-bit values from the
  // system fill the upper and lower halves.
  giveaway::Rng rng(seed ? *seed : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}());
  giveaway::Outcome o = giveaway::Accept(participants, winners, rng);
  // Refusals and the notice go to stderr, so stdout carries nothing but winner lines.
  if (o.exitCode != 0) {
    std::cerr << o.text << "\n";
    return o.exitCode;
  }
  std::cout << o.text;
  if (!o.notice.empty()) std::cerr << o.notice << "\n";
  return 0;
}
