// Playing the add-in's dialog as a user would: each action one change of one
// input (one input-changed event), the status text and the fitted jaw stock
// values printed whenever they change.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>
#include <adsk/host/DialogSession.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "options.h"

namespace clampwright {

// The jaw stock values of the dialog, in mm, in the order of
// jg_length, jg_width, jg_height, jg_gap, jp_x, jp_y, jp_z.
using StockValues = std::array<double, 7>;

class DialogPlayer {
 public:
  // Opens bodies of a jaws file: the solids it brought into the design.
  using JawsOpener = std::function<std::vector<adsk::core::Ptr<adsk::fusion::BRepBody>>(const std::string&)>;

  DialogPlayer(adsk::host::DialogSession& session,
               std::vector<adsk::core::Ptr<adsk::fusion::BRepBody>> partBodies, JawsOpener openJaws,
               std::ostream& out);

  // Applies one action. Throws RunError: kNoValidOrientation for a pick that
  // names nothing or that the dialog refuses, kBadUsage for an entry it
  // refuses.
  void apply(const Action& action);
  // Prints what changed in the status box and the stock values since the
  // last report.
  void report();

  adsk::core::Ptr<adsk::fusion::BRepBody> part() const { return part_; }
  // The spindle face picked last; empty before.
  adsk::core::Ptr<adsk::fusion::BRepFace> spindleFace() const { return spindleFace_; }
  // Jaw bodies picked from a jaws file.
  const std::vector<adsk::core::Ptr<adsk::fusion::BRepBody>>& pickedJaws() const { return jaws_; }

  std::string statusText() const;
  StockValues stockValues() const;
  // A value input's value in mm.
  double millimetres(const std::string& inputId) const;

 private:
  void pickBody(const Action& action);
  void pickFace(const Action& action, const std::string& inputId);
  void pickJaws(const Action& action);
  void pickZLevel(const Action& action);
  void typeValue(const Action& action, const std::string& inputId);
  void setChecked(const Action& action, const std::string& inputId);
  // Picks into a selector that takes one entity: the old pick goes first.
  bool pickOnly(const std::string& inputId, const adsk::core::Ptr<adsk::core::Base>& entity);

  adsk::host::DialogSession& session_;
  std::vector<adsk::core::Ptr<adsk::fusion::BRepBody>> partBodies_;
  JawsOpener openJaws_;
  std::ostream& out_;
  adsk::core::Ptr<adsk::fusion::BRepBody> part_;
  adsk::core::Ptr<adsk::fusion::BRepFace> spindleFace_;
  std::vector<adsk::core::Ptr<adsk::fusion::BRepBody>> jaws_;
  std::string reportedStatus_;
  StockValues reportedStock_{};
  bool stockReported_ = false;
};

}  // namespace clampwright
