// stagerunner: plays campaign stages headless through the real game and prints one line a stage.
//
//   stagerunner                      every stage, easy, its chapter's profile, the default plan
//   stagerunner --stages 10-23 --mode 1 --jobs 8
//   stagerunner --stages 11 --empty  no hero placed
//   stagerunner --stages 23 --chapter 0   with the progress of chapter 0
//
// Exits 0 when every stage ran to its result (won or lost), 1 when one did not finish.
#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tools/stagerunner/StageRunner.h"

namespace {

std::vector<int> ParseStages(const std::string& text) {
  std::vector<int> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!part.empty()) {
      size_t dash = part.find('-');
      int a = std::stoi(part.substr(0, dash));
      int b = dash == std::string::npos ? a : std::stoi(part.substr(dash + 1));
      for (int s = a; s <= b; ++s)
        if (s >= 0 && s < 84) out.push_back(s);
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Plays campaign stages headless and prints their results"};
  std::string stagesArg = "0-83";
  int mode = 0, chapter = -1, jobs = 1;
  uint64_t seed = 1;
  bool empty = false;
  int maxHeroes = -1;
  float maxSeconds = 1800;
  cli.add_option("--stages", stagesArg, "Stages to play: 5, 0-11, 3,7,20-23 (default every stage)");
  cli.add_option("--mode", mode, "0 easy, 1 hard")->check(CLI::Range(0, 1));
  cli.add_option("--seed", seed, "Seed of the random source");
  cli.add_option("--chapter", chapter, "Play with this chapter's progress profile (default: the stage's own)");
  cli.add_flag("--empty", empty, "Place no hero");
  bool log = false;
  cli.add_flag("--log", log, "Show the game's log on stderr");
  cli.add_option("--max-heroes", maxHeroes, "Build at most this many heroes, then only upgrade (default plan only)");
  cli.add_option("--jobs", jobs, "Stages played at once, in separate processes")->check(CLI::Range(1, 64));
  cli.add_option("--max-seconds", maxSeconds, "Game seconds after which a battle counts as unfinished");
  CLI11_PARSE(cli, argc, argv);

  std::vector<int> stages;
  try {
    stages = ParseStages(stagesArg);
  } catch (...) {
    std::fprintf(stderr, "stagerunner: bad --stages '%s'\n", stagesArg.c_str());
    return 2;
  }
  gk::SetLogToStderr(log);  // the game's own log would drown the table

  auto run = [&](int stage) {
    stagerunner::RunOptions o;
    o.stage = stage;
    o.mode = mode;
    o.seed = seed;
    o.chapter = chapter;
    o.plan.placeNothing = empty;
    o.usePlanTable = !empty;
    if (maxHeroes >= 0) o.plan.maxHeroes = maxHeroes;
    o.maxGameSeconds = maxSeconds;
    return stagerunner::RunStage(o);
  };

  bool allFinished = true;
  if (jobs <= 1) {
    for (int stage : stages) {
      stagerunner::RunResult r = run(stage);
      std::printf("%s\n", r.Line().c_str());
      std::fflush(stdout);
      allFinished = allFinished && r.finished;
    }
    return allFinished ? 0 : 1;
  }

  // Each child plays every jobs-th stage and reports its lines through a pipe.
  std::vector<std::pair<pid_t, int>> children;
  for (int j = 0; j < jobs; ++j) {
    int fds[2];
    if (pipe(fds) != 0) return 2;
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      FILE* out = fdopen(fds[1], "w");
      bool ok = true;
      for (size_t i = static_cast<size_t>(j); i < stages.size(); i += static_cast<size_t>(jobs)) {
        stagerunner::RunResult r = run(stages[i]);
        std::fprintf(out, "%d\t%s\n", r.stage, r.Line().c_str());
        std::fflush(out);
        ok = ok && r.finished;
      }
      std::fclose(out);
      _exit(ok ? 0 : 1);
    }
    close(fds[1]);
    children.emplace_back(pid, fds[0]);
  }
  std::map<int, std::string> lines;
  for (auto& [pid, fd] : children) {
    FILE* in = fdopen(fd, "r");
    char buf[512];
    while (std::fgets(buf, sizeof buf, in) != nullptr) {
      std::string line(buf);
      size_t tab = line.find('\t');
      if (tab != std::string::npos) lines[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
    }
    std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    allFinished = allFinished && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  for (auto& [stage, line] : lines) std::fputs(line.c_str(), stdout);
  if (lines.size() != stages.size()) allFinished = false;
  return allFinished ? 0 : 1;
}
