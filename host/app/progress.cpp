// Phases from the timeline: the engine names its sketches after its steps
// ("silhouette", "relief_holes", and in multilevel mode "layer_2_slice_0",
// "relief_holes_2_slice_0", ...), so a sketch's name tells which step starts.
#include "progress.h"

#include <cstdio>
#include <map>
#include <regex>

namespace clampwright {
namespace {

struct StepName {
  const char* sketch;
  const char* phase;
};

// Sketches that begin a step; the others ("silhouette_no_il", the jaw
// sketch) belong to the step that makes them.
const StepName kSteps[] = {
    {"temp_measuring", "measuring"},  {"silhouette", "silhouette"},
    {"slicing_sketch", "slicing"},    {"interlock_prevention", "interlock prevention"},
    {"relief_holes", "relief holes"},
};

// A layer's sketches: the step's name, the layer number, the slice number.
const std::regex kLayerSketch("(.*?)_?(\\d+)_slice_(\\d+)");

}  // namespace

void Progress::start(const std::string& phase) {
  finish();
  running_ = phase;
  runningKind_ = phase;
  if (phase.rfind("layer ", 0) == 0) runningKind_ = "layers";
  runningSince_ = Clock::now();
  char elapsed[32];
  std::snprintf(elapsed, sizeof elapsed, "[%7.2f s] ",
                std::chrono::duration<double>(runningSince_ - begun_).count());
  out_ << elapsed << phase << std::endl;
}

void Progress::finish() {
  if (running_.empty()) return;
  done_.push_back(
      {running_, runningKind_, std::chrono::duration<double>(Clock::now() - runningSince_).count()});
  running_.clear();
}

void Progress::onTimeline(const adsk::host::TimelineEntry& entry) {
  if (entry.kind == "CombineFeature") {
    start("cut jaw " + std::to_string(++cuts_));
    return;
  }
  if (entry.kind != "Sketch") return;
  std::smatch layer;
  if (std::regex_match(entry.name, layer, kLayerSketch)) {
    const std::string step = layer[1].str() == "layer" ? "" : layer[1].str();
    if (!step.empty() && step != "relief_holes" && step != "interlock_prevention") return;
    std::string phase = "layer " + layer[2].str() + ", slice " + layer[3].str();
    if (!step.empty()) phase += step == "relief_holes" ? ": relief holes" : ": interlock prevention";
    start(phase);
    return;
  }
  for (const StepName& step : kSteps)
    if (entry.name == step.sketch) start(step.phase);
}

std::vector<std::pair<std::string, double>> Progress::totals() const {
  std::vector<std::pair<std::string, double>> totals;
  std::map<std::string, size_t> at;
  for (const Phase& phase : done_) {
    auto [found, added] = at.emplace(phase.kind, totals.size());
    if (added) totals.emplace_back(phase.kind, 0.0);
    totals[found->second].second += phase.seconds;
  }
  return totals;
}

}  // namespace clampwright
