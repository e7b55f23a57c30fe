// A fresh folder for one test, private to this process, so that runs side by side never share files.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <string>

namespace eng::testing {

inline std::filesystem::path FreshTempDir(const std::string& name) {
  auto dir = std::filesystem::path(::testing::TempDir()) / ("zintra-" + std::to_string(::getpid())) / name;
  std::filesystem::remove_all(dir);
  return dir;
}

}  // namespace eng::testing
