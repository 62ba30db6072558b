// The run, phase by phase. The host is started for the run and stopped at
// its end; the add-in is loaded as the host loads add-ins (dlopen, then its
// run entry point) and unloaded through its stop entry point.
//
// The add-in reports no failure of the build, so the program reads the
// outcome from the design: both jaws must be there and cut, and no tool body
// may be left over.
#include "job.h"

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>
#include <adsk/host/DialogSession.h>
#include <adsk/host/HostSession.h>
#include <adsk/host/HostUserInterface.h>
#include <adsk/host/TimelineWatch.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "dialog_player.h"
#include "exit_codes.h"
#include "part_geometry.h"
#include "progress.h"

namespace clampwright {

const std::vector<std::string> kOutputFiles = {"design.step", "jaw1.step", "jaw2.step",
                                               "jaw1.stl",    "jaw2.stl",  "gripnests.log"};

namespace {

using adsk::core::Ptr;
using adsk::fusion::BRepBody;
using Bodies = std::vector<Ptr<BRepBody>>;

const char kCommandId[] = "Brannik_Gripnests_Cmd";
constexpr double kCubicMillimetresPerCubicCentimetre =
    kMillimetresPerCentimetre * kMillimetresPerCentimetre * kMillimetresPerCentimetre;
// The host refuses a file that reads but holds no solid with a message that
// gives this reason.
const char kNoSolidReason[] = "no solid";
// A jaw whose volume shrank by less than this fraction was not cut.
constexpr double kUncutVolumeFraction = 1e-9;

// The host, running for the life of the object.
class RunningHost {
 public:
  RunningHost() {
    if (!adsk::host::start()) throw RunError(kHostFailure, "the host is running already");
  }
  ~RunningHost() {
    adsk::host::watchTimeline(nullptr);
    adsk::host::stop();
  }
  RunningHost(const RunningHost&) = delete;
  RunningHost& operator=(const RunningHost&) = delete;
};

// The add-in, loaded and run for the life of the object. The module stays
// mapped until the process ends: the host keeps pointers to its handlers.
class LoadedAddin {
 public:
  explicit LoadedAddin(const std::filesystem::path& module) {
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw RunError(kHostFailure, std::string("cannot load the add-in: ") + dlerror());
    run_ = reinterpret_cast<EntryPoint>(dlsym(handle, "run"));
    stop_ = reinterpret_cast<EntryPoint>(dlsym(handle, "stop"));
    if (!run_ || !stop_) throw RunError(kHostFailure, "the add-in has no run and stop entry points");
    if (!run_("")) throw RunError(kHostFailure, "the add-in failed to start (see gripnests.log)");
  }
  ~LoadedAddin() { stop_(""); }
  LoadedAddin(const LoadedAddin&) = delete;
  LoadedAddin& operator=(const LoadedAddin&) = delete;

 private:
  using EntryPoint = bool (*)(const char*);
  EntryPoint run_ = nullptr;
  EntryPoint stop_ = nullptr;
};

Ptr<adsk::fusion::Design> design() { return adsk::core::Application::get()->activeProduct(); }

Bodies rootBodies() {
  Ptr<adsk::fusion::BRepBodies> bodies = design()->rootComponent()->bRepBodies();
  Bodies list;
  for (size_t i = 0; i < bodies->count(); ++i) list.push_back(bodies->item(i));
  return list;
}

Bodies bodiesAfter(size_t count) {
  Bodies all = rootBodies();
  return Bodies(all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end());
}

// Imports a STEP file into the design; the solids it brought. The host's
// messages on the way are passed on.
Bodies importStep(const std::string& path, std::ostream& out) {
  if (!std::ifstream(path)) throw RunError(kUnreadableFile, "cannot read \"" + path + "\"");
  const size_t before = rootBodies().size();
  const size_t messagesBefore = adsk::host::shownMessageBoxes().size();
  Ptr<adsk::core::ImportManager> importer = adsk::core::Application::get()->importManager();
  const bool imported =
      importer->importToTarget(importer->createSTEPImportOptions(path), design()->rootComponent());
  std::string messages;
  const std::vector<adsk::host::MessageBoxRecord> shown = adsk::host::shownMessageBoxes();
  for (size_t i = messagesBefore; i < shown.size(); ++i)
    messages += (messages.empty() ? "" : "; ") + shown[i].text;
  if (!imported && messages.find(kNoSolidReason) != std::string::npos)
    throw RunError(kNoSolid, "\"" + path + "\" holds no solid: " + messages);
  if (!imported)
    throw RunError(kUnreadableFile, "\"" + path + "\" is no STEP file the host can read" +
                                        (messages.empty() ? "" : ": " + messages));
  if (!messages.empty()) out << "host: " << messages << std::endl;
  Bodies added = bodiesAfter(before);
  if (added.empty()) throw RunError(kNoSolid, "\"" + path + "\" holds no solid");
  return added;
}

std::string partPath(const Options& options, const Installation& installation) {
  return options.part.empty() ? installation.samplePart.string() : options.part;
}

// The actions to play: the sample's own picks first when the sample part
// runs, then the user's; the largest solid is picked first unless the
// actions name a body.
std::vector<Action> actionsToPlay(const Options& options, const Installation& installation,
                                  const Bodies& part) {
  std::vector<Action> actions;
  if (options.part.empty()) {
    Options sample = parseCommandLine({"--dialog", installation.sampleDialog.string()});
    actions = sample.actions;
  }
  actions.insert(actions.end(), options.actions.begin(), options.actions.end());
  for (const Action& action : actions)
    if (action.word == "body") return actions;
  const Ptr<BRepBody> largest = largestSolid(part);
  for (size_t i = 0; i < part.size(); ++i)
    if (part[i] == largest)
      actions.insert(actions.begin(), Action{"body", std::to_string(i), "the largest solid"});
  return actions;
}

// The jaws of the job: the picked jaw bodies, or else the first two bodies
// that the job made (the stock is made before anything else).
Bodies jawsOf(const DialogPlayer& dialog, const Bodies& made) {
  if (!dialog.pickedJaws().empty()) return dialog.pickedJaws();
  return Bodies(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(2, made.size())));
}

// How many relief holes the job drilled: the circles of its relief-hole
// sketches.
size_t reliefHoles() {
  Ptr<adsk::fusion::Sketches> sketches = design()->rootComponent()->sketches();
  size_t holes = 0;
  for (size_t i = 0; i < sketches->count(); ++i) {
    Ptr<adsk::fusion::Sketch> sketch = sketches->item(i);
    if (sketch->name().rfind("relief_holes", 0) == 0)
      holes += sketch->sketchCurves()->sketchCircles()->count();
  }
  return holes;
}

void exportAll(const Bodies& jaws) {
  Ptr<adsk::fusion::ExportManager> exporter = design()->exportManager();
  const auto check = [](bool written, const std::string& file) {
    if (!written) throw RunError(kHostFailure, "the host could not write " + file);
  };
  check(exporter->execute(exporter->createSTEPExportOptions("design.step")), "design.step");
  for (size_t i = 0; i < jaws.size(); ++i) {
    const std::string name = "jaw" + std::to_string(i + 1);
    check(exporter->execute(exporter->createSTEPExportOptions(name + ".step", jaws[i])), name + ".step");
    check(exporter->execute(exporter->createSTLExportOptions(jaws[i], name + ".stl")), name + ".stl");
  }
}

std::string formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The jaws of a job that built: both there and cut, and no tool body left
// over among the bodies the job made (hidden slices of a layered job aside).
// Throws RunError (kJobNotBuilt) otherwise.
Bodies builtJaws(const DialogPlayer& dialog, const Bodies& made, const std::vector<double>& volumesBefore,
                 const adsk::host::DialogSession& session) {
  const Bodies jaws = jawsOf(dialog, made);
  std::vector<std::string> faults;
  if (jaws.size() < 2) faults.push_back("no two jaw bodies");
  for (size_t i = 0; i < jaws.size(); ++i)
    if (!jaws[i]->isValid() || jaws[i]->volume() >= volumesBefore[i] * (1.0 - kUncutVolumeFraction))
      faults.push_back("jaw " + std::to_string(i + 1) + " left uncut");
  size_t leftOver = 0;
  for (const Ptr<BRepBody>& body : made)
    if (body->isLightBulbOn() && std::find(jaws.begin(), jaws.end(), body) == jaws.end()) ++leftOver;
  if (leftOver > 0) faults.push_back(std::to_string(leftOver) + " tool bodies left over");
  if (faults.empty() && session.handlerFailures().empty()) return jaws;
  std::string what;
  for (const std::string& fault : faults) what += (what.empty() ? "" : ", ") + fault;
  throw RunError(kJobNotBuilt, "the job did not build: " + (what.empty() ? "a handler failed" : what));
}

void printSummary(std::ostream& out, const DialogPlayer& dialog, const Bodies& jaws,
                  const std::vector<double>& volumesBefore, double clearance, const Progress& progress) {
  out << "\nsummary\n";
  for (size_t i = 0; i < jaws.size(); ++i)
    out << "  jaw " << i + 1 << ": "
        << formatted("%.3f", volumesBefore[i] * kCubicMillimetresPerCubicCentimetre)
        << " mm3 before the cut, "
        << formatted("%.3f", jaws[i]->volume() * kCubicMillimetresPerCubicCentimetre) << " mm3 after\n";
  Ptr<adsk::core::Vector3D> spindle = planarNormal(dialog.spindleFace());
  const auto partExtent = extentAlong(dialog.part(), spindle);
  const auto jawExtent = extentAlong(jaws[0], spindle);
  if (partExtent && jawExtent)
    out << "  pocket depth: "
        << formatted("%.3f", ((*jawExtent)[1] - (*partExtent)[0]) * kMillimetresPerCentimetre)
        << " mm (the jaws' top above the part's bottom)\n";
  out << "  clearance: " << formatted("%.3f", clearance) << " mm\n";
  out << "  relief holes drilled: " << reliefHoles() << "\n";
  out << "  time per phase:";
  for (const auto& [phase, seconds] : progress.totals())
    out << "\n    " << phase << ": " << formatted("%.3f", seconds) << " s";
  out << std::endl;
}

}  // namespace

void listPartFaces(const Options& options, const Installation& installation, std::ostream& out) {
  RunningHost host;
  const std::string path = partPath(options, installation);
  const Bodies part = importStep(path, out);
  Ptr<BRepBody> body = largestSolid(part);
  for (const Action& action : options.actions)
    if (action.word == "body") {
      const size_t index = *parseIndex(action.value);
      if (index >= part.size())
        throw RunError(kNoValidOrientation, action.origin + ": the part file has no solid " + action.value);
      body = part[index];
    }
  out << "faces of \"" << path << "\", solid " << (std::find(part.begin(), part.end(), body) - part.begin())
      << " of " << part.size() << ":\n";
  listFaces(body, out);
}

void runJob(const Options& options, const Installation& installation, std::ostream& out) {
  Progress progress(out);
  RunningHost host;
  adsk::host::setScriptsAndAddInsFolder(installation.hostFolder.string());

  const std::string path = partPath(options, installation);
  out << "part: " << path << std::endl;
  progress.start("import");
  const Bodies part = importStep(path, out);
  const std::vector<Action> actions = actionsToPlay(options, installation, part);

  progress.start("dialog");
  LoadedAddin addin(installation.addinModule);
  adsk::host::DialogSession session(kCommandId);
  if (!session.isOpen()) throw RunError(kHostFailure, "the add-in's command did not start");
  DialogPlayer dialog(
      session, part, [&out](const std::string& file) { return importStep(file, out); }, out);
  dialog.report();
  for (const Action& action : actions) dialog.apply(action);
  if (!session.validate())
    throw RunError(kNoValidOrientation,
                   "OK is refused: the picks give no valid orientation\nstatus: " + dialog.statusText());

  const StockValues stock = dialog.stockValues();
  const double clearance = dialog.millimetres("all_around_clearance");
  const Bodies jawsBefore = dialog.pickedJaws();
  std::vector<double> volumesBefore;
  for (const Ptr<BRepBody>& jaw : jawsBefore) volumesBefore.push_back(jaw->volume());
  if (jawsBefore.empty())
    volumesBefore.assign(2, stock[0] * stock[1] * stock[2] / kCubicMillimetresPerCubicCentimetre);
  const size_t bodiesBefore = rootBodies().size();

  progress.start(jawsBefore.empty() ? "jaw stock" : "build");
  adsk::host::watchTimeline(
      [&progress](const adsk::host::TimelineEntry& entry) { progress.onTimeline(entry); });
  session.pressOK();
  adsk::host::watchTimeline(nullptr);
  progress.finish();
  dialog.report();
  for (const std::string& failure : session.handlerFailures())
    out << "host: a handler failed: " << failure << "\n";

  const Bodies jaws = builtJaws(dialog, bodiesAfter(bodiesBefore), volumesBefore, session);

  progress.start("export");
  exportAll(jaws);
  progress.finish();
  printSummary(out, dialog, jaws, volumesBefore, clearance, progress);
}

}  // namespace clampwright
