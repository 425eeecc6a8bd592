/*
 * Turns the argument strings into a CommandLine in one left-to-right pass, giving up at the first
 * argument it can't accept. Numbers and sizes go through parsers that demand the whole text match.
 * Options may come in any order and aren't checked against each other; repeating one that takes a
 * value keeps the last value.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace qel_app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  // from_chars stops at the first character that doesn't fit and still reports success, so "12abc"
  // is caught only by comparing ptr with the end. Empty or overflowing text fails through ec, as
  // does a minus sign when T is unsigned.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int& w, int& h) {
  // Splits at the first x: "1080x1920" gives 1080 and 1920, while "10x20x30" leaves "20x30" as the
  // height and fails.
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0;
}

}  // namespace

const char* UsageText() {
  return "usage: qel [--headless] [--autoplay] [--frames N] [--levels N] [--seed S] [--data-dir DIR]\n"
         "           [--journal] [--screenshot FILE --frame N] [--remote-config FILE] [--size WxH] [--sample]\n"
         "           [--scene NAME] [--gizmos]\n"
         "       qel --bake-navmeshes   (bakes every scene's navigation mesh into content/NavMeshes/)\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // Moving the loop's own index keeps the value from being read as an option next; a still
      // refers to the option itself, so later messages name it.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--autoplay") {
      cl.autoplay = true;
    } else if (a == "--sample") {
      cl.sample = true;
    } else if (a == "--gizmos") {
      cl.gizmos = true;
    } else if (a == "--bake-navmeshes") {
      cl.bakeNavMeshes = true;
    } else if (a == "--journal") {
      cl.journal = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--frames" || a == "--frame" || a == "--levels" || a == "--seed") {
      if (!value(v)) return std::nullopt;
      bool ok = false;
      // Zero passes for --frames and --levels because it means no limit; screenshot frames count
      // from 1.
      if (a == "--frames") ok = ParseNumber(v, cl.frames) && cl.frames >= 0;
      if (a == "--frame") ok = ParseNumber(v, cl.screenshotFrame) && cl.screenshotFrame >= 1;
      if (a == "--levels") ok = ParseNumber(v, cl.levels) && cl.levels >= 0;
      if (a == "--seed") ok = ParseNumber(v, cl.seed);
      if (!ok) {
        error = a + " takes a whole number, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      if (!value(cl.dataDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(cl.screenshot)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(cl.scene)) return std::nullopt;
      // An empty name would look the same as the option not being given.
      if (cl.scene.empty()) {
        error = "--scene needs a scene name";
        return std::nullopt;
      }
    } else if (a == "--remote-config") {
      if (!value(cl.remoteConfig)) return std::nullopt;
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      if (!ParseSize(v, cl.width, cl.height)) {
        error = "--size takes WIDTHxHEIGHT, not '" + v + "'";
        return std::nullopt;
      }
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return cl;
}

}  // namespace qel_app
