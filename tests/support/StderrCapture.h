#pragma once
// What the process writes to stderr while a piece of a test runs (the log's own output, for instance).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace qel_test_support {

inline std::string StderrWhile(const std::function<void()>& body) {
  const std::string path = (std::filesystem::temp_directory_path() / ("qel-stderr-" + std::to_string(::getpid()))).string();
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  if (!std::freopen(path.c_str(), "w", stderr)) return "";
  body();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  std::filesystem::remove(path);
  return text.str();
}

}  // namespace qel_test_support
