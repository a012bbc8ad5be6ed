#pragma once
// DailyReportPanel: the window of the closed day's report.
// For now it only hands out the waiting report and lifts the hold; the window comes with its
// own issue.
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "stall/daily_report.hpp"

namespace padaro {

class DailyReportPanel {
 public:
  // Shows the waiting report, if any, until it is closed; always clears DailyReport::tahan.
  static eng::Task<> tampilkan(eng::SceneTree& tree) {
    (void)tree;
    (void)DailyReport::ambil();
    DailyReport::tahan = false;
    co_return;
  }
};

}  // namespace padaro
