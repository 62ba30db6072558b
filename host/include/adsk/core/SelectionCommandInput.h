// adsk::core::SelectionCommandInput: the user's picks of entities (bodies,
// faces, vertices...) in a dialog, limited by filters and a count.
//
// Filters: "Bodies", "SolidBodies", "Faces", "PlanarFaces", "Edges",
// "LinearEdges", "CircularEdges", "Vertices", "ConstructionPlanes",
// "SketchCurves". An entity may be picked when it passes any added filter.
#pragma once

#include <adsk/core/CommandInput.h>

#include <cstddef>
#include <string>

namespace adsk {
namespace core {

// One pick.
class Selection : public Base {
 public:
  static const char* classType() { return "adsk::core::Selection"; }
  virtual Ptr<Base> entity() const = 0;
};

class SelectionCommandInput : public CommandInput {
 public:
  static const char* classType() { return "adsk::core::SelectionCommandInput"; }

  // The hint shown while the user picks.
  virtual std::string commandPrompt() const = 0;
  // False for a name that is no filter.
  virtual bool addSelectionFilter(const std::string& filter) = 0;
  // The fewest and the most picks; a maximum of 0 sets no upper limit.
  virtual bool setSelectionLimits(int minimum, int maximum = 0) = 0;

  virtual size_t selectionCount() const = 0;
  // Empty past the end.
  virtual Ptr<Selection> selection(size_t index) const = 0;

  // Picks the entity; false when it passes no filter, is picked already, is
  // no longer valid, or the maximum is reached.
  virtual bool addSelection(const Ptr<Base>& entity) = 0;
  virtual bool clearSelection() = 0;
};

}  // namespace core
}  // namespace adsk
