// gridkeep-service: the local stand-in for the game's web service (cloud save and arena).
//   gridkeep-service [--host 127.0.0.1] [--port 8787] [--db FILE] [--identity-key FILE] [--admin-key FILE]
//                    [--season-seconds N] [--clock-offset N] [--port-file FILE]
// With --port 0 it takes a free port; --port-file then tells a launcher which one.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include "platform/identity/IdentityJwt.h"
#include "webservice/service/WebService.h"

int main(int argc, char** argv) {
  CLI::App cli{"Local stand-in for the Gridkeep web service"};
  // The defaults come from ServiceOptions; capture_default_str copies them into the help text as
  // each option is added, so changes to them belong before that call.
  gkservice::ServiceOptions options;
  std::string portFile, identityKeyFile, adminKeyFile;
  cli.add_option("--host", options.host, "Address to listen on (loopback unless you mean otherwise)")
      ->capture_default_str();
  cli.add_option("--port", options.port, "Port to listen on; 0 takes a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  cli.add_option("--db", options.dbPath, "SQLite file holding the records")->capture_default_str();
  cli.add_option("--max-body", options.maxBodyBytes, "Largest request body accepted, bytes")->capture_default_str();
  cli.add_option("--max-connections", options.maxConnections,
                 "Connections open at once; more wait in the listening queue")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  cli.add_option("--identity-key", identityKeyFile,
                 "File whose first line is the key identity tokens are signed with (required to serve accounts)");
  cli.add_option("--admin-key", adminKeyFile,
                 "File whose first line is the administrator key; without it the bot registration is off");
  cli.add_option("--season-seconds", options.seasonSeconds, "Length of an arena season")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  cli.add_option("--clock-offset", options.clockOffsetSeconds,
                 "Seconds added to the arena's clock (to try day changes and season ends)")
      ->capture_default_str();
  cli.add_option("--port-file", portFile, "Write the port in use to this file once listening");
  // On --help or a bad argument this macro prints the message and returns from main, so nothing
  // below runs.
  CLI11_PARSE(cli, argc, argv);
  // The pairs hold pointers, so the copies made by the loop still write into `options`.
  for (auto [file, key] : {std::pair{&identityKeyFile, &options.identityKey}, std::pair{&adminKeyFile, &options.adminKey}}) {
    // Without a file the key stays empty: no identity key means account requests are refused, no
    // admin key means the bot registration is off. A file that was named but cannot be read ends
    // the program instead.
    if (file->empty()) continue;
    std::string error;
    auto read = gk::identity::ReadKeyFile(*file, &error);
    if (!read) {
      std::fprintf(stderr, "gridkeep-service: %s\n", error.c_str());
      return 1;
    }
    *key = std::move(*read);
  }

  // Signals are taken by a thread of their own, which stops the server cleanly.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Must come before Start: new threads inherit the mask of the thread that creates them. If a
  // server thread had these signals unblocked, SIGINT or SIGTERM could end the process by default
  // action before sigwait sees it.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  // The service takes its own copy, so later changes to `options` do not reach it.
  gkservice::WebService service(options);
  std::string error;
  if (!service.Start(&error)) {
    std::fprintf(stderr, "gridkeep-service: %s\n", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "gridkeep-service: serving %s (database %s)\n", service.BaseUrl().c_str(),
               options.dbPath.c_str());
  if (!portFile.empty()) {
    // Written under a temporary name and then renamed, so a launcher polling for the file finds it
    // complete or not at all.
    std::ofstream out(portFile + ".tmp");
    out << service.port() << "\n";
    // Closing flushes the buffer, so a failed write, such as on a full disk, shows in the stream's
    // state tested next.
    out.close();
    if (!out || std::rename((portFile + ".tmp").c_str(), portFile.c_str()) != 0) {
      std::fprintf(stderr, "gridkeep-service: cannot write %s\n", portFile.c_str());
      return 1;
    }
  }
  int sig = 0;
  // The main thread sleeps here while the server's threads answer requests, and wakes when one of
  // the two blocked signals is pending, even if it arrived during start-up.
  sigwait(&signals, &sig);
  std::fprintf(stderr, "gridkeep-service: stopping (signal %d)\n", sig);
  service.Stop();
  return 0;
}
