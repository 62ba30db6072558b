// Times the engine's whole job on real parts: for each part (the files of
// tests/data, or those given on the command line) seen from +z with
// the jaws opening along +y, the jaw stock proposal and creation, then the
// single-level and the multilevel job, each with the seconds of its phases
// (measuring, projection, offset, extrusions, interlock prevention, relief
// holes, slicing, cuts; "other" is what no phase covers) and its total.
// Prints one block per part; the log goes to gripnests.log where it runs.
// With --single-level the multilevel jobs, which cut a copy of the part per
// layer, are left out.
#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>
#include <adsk/host/HostSession.h>
#include <adsk/testing/Bodies.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "util/gripnest.h"
#include "util/jaw_stock_creation.h"
#include "util/jaw_stock_fitting.h"
#include "util/phase_timing.h"

namespace {

using adsk::core::Ptr;
using namespace adsk::fusion;

// The clearance of the benchmark's jobs (cm), so that the offset runs.
constexpr double kClearance = 0.02;
// Normals this close to the wanted direction (dot product) count as along it.
constexpr double kAlongDirection = 1.0 - 1e-9;
// The stock proposal is fast; its time is the mean over this many runs.
constexpr int kFittingRuns = 20;

const char* const kPhases[] = {"measuring",  "relief holes", "interlock prevention",
                               "projection", "offset",       "extrusions",
                               "slicing",    "cuts"};
// The phases that are the kernel's work rather than the engine's.
const char* const kKernelPhases[] = {"projection", "offset", "extrusions", "slicing", "cuts"};

std::map<std::string, double> phaseSeconds;
void addPhase(const char* phase, double seconds) { phaseSeconds[phase] += seconds; }

template <class Step>
double secondsOf(Step step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Ptr<Component> root() {
  Ptr<Design> design = adsk::core::Application::get()->activeProduct();
  return design->rootComponent();
}

// The planar face of the body whose outward normal lies along the
// direction, the farthest along it when several do; empty when none.
Ptr<BRepFace> faceAlong(const Ptr<BRepBody>& body, const Ptr<adsk::core::Vector3D>& direction) {
  Ptr<BRepFace> best;
  double bestHeight = -1e300;
  for (size_t i = 0; i < body->faces()->count(); ++i) {
    Ptr<BRepFace> face = body->faces()->item(i);
    Ptr<adsk::core::Vector3D> normal;
    Ptr<adsk::core::Point3D> point = face->pointOnFace();
    if (!Ptr<adsk::core::Plane>(face->geometry()) || !face->evaluator()->getNormalAtPoint(point, normal))
      continue;
    if (normal->dotProduct(direction) < kAlongDirection) continue;
    const double height =
        point->x() * direction->x() + point->y() * direction->y() + point->z() * direction->z();
    if (height > bestHeight) bestHeight = height, best = face;
  }
  return best;
}

struct Job {
  bool ok = false;
  double total = 0.0;
  std::map<std::string, double> phases;
};

// One job on a fresh design: the part imported, its faces picked (the
// opening face on a helper block when the part has none along +y), the
// proposed jaws made, then the job timed phase by phase.
Job runJob(const std::string& file, bool multiLevel, double& fitting, double& stock) {
  Job job;
  adsk::host::start();
  Ptr<adsk::core::ImportManager> importer = adsk::core::Application::get()->importManager();
  if (!importer->importToTarget(importer->createSTEPImportOptions(file), root())) {
    adsk::host::stop();
    return job;
  }
  Ptr<BRepBody> part = root()->bRepBodies()->item(0);
  Ptr<BRepFace> spindleFace = faceAlong(part, adsk::core::Vector3D::create(0, 0, 1));
  Ptr<BRepFace> openingFace = faceAlong(part, adsk::core::Vector3D::create(0, 1, 0));
  if (!openingFace) {
    Ptr<BRepBody> helper =
        adsk::testing::addBody(BRepPrimAPI_MakeBox(gp_Pnt(500, 500, 500), 1, 1, 1).Shape());
    openingFace = faceAlong(helper, adsk::core::Vector3D::create(0, 1, 0));
  }
  const util::GripnestsOrientation orientation(spindleFace, openingFace);
  util::GripnestsParams params;
  params.all_around_clearance = kClearance;
  params.multi_level = multiLevel;

  util::JawsParams proposal;
  fitting = secondsOf([&] {
              for (int i = 0; i < kFittingRuns; ++i)
                util::compute_jaws_params(part, orientation, params, proposal);
            }) /
            kFittingRuns;
  Ptr<adsk::core::ObjectCollection> jaws = adsk::core::ObjectCollection::create();
  stock = secondsOf([&] { util::create_jaw_stock_bodies(part, orientation, proposal, jaws); });

  phaseSeconds.clear();
  util::set_phase_listener(addPhase);
  job.total = secondsOf([&] { job.ok = util::Gripnest::create(part, jaws, orientation, params); });
  util::set_phase_listener(nullptr);
  job.phases = phaseSeconds;
  adsk::host::stop();
  return job;
}

void printJob(const char* mode, const Job& job) {
  double phased = 0.0, kernel = 0.0;
  std::printf("  %-12s %s  total %7.3f s |", mode, job.ok ? "ok    " : "FAILED", job.total);
  for (const char* phase : kPhases) {
    const auto found = job.phases.find(phase);
    const double seconds = found == job.phases.end() ? 0.0 : found->second;
    phased += seconds;
    std::printf(" %s %.3f |", phase, seconds);
  }
  for (const char* phase : kKernelPhases) {
    const auto found = job.phases.find(phase);
    if (found != job.phases.end()) kernel += found->second;
  }
  const double engine = job.total - kernel;
  std::printf(" other %.3f | engine's own %.3f s (%.0f %%)\n", job.total - phased, engine,
              job.total > 0 ? 100.0 * engine / job.total : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::vector<std::string> files;
  bool singleLevelOnly = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--single-level") {
      singleLevelOnly = true;
    } else {
      files.push_back(argv[i]);
    }
  }
  if (files.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(GRIPNESTS_TEST_DATA))
      if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
  }
  for (const std::string& file : files) {
    std::printf("%s\n", std::filesystem::path(file).filename().c_str());
    for (const bool multiLevel : {false, true}) {
      if (multiLevel && singleLevelOnly) break;
      double fitting = 0.0, stock = 0.0;
      const Job job = runJob(file, multiLevel, fitting, stock);
      if (!multiLevel) std::printf("  jaw stock: proposal %.2f ms, creation %.3f s\n", 1000 * fitting, stock);
      printJob(multiLevel ? "multilevel" : "single level", job);
    }
  }
  return 0;
}
