// adsk::fusion::Component: the container of a design's bodies, planes,
// sketches and features.
#pragma once

#include <adsk/core/Base.h>

#include <string>

namespace adsk {
namespace fusion {

class BRepBodies;
class ConstructionPlanes;
class Features;
class Sketches;

class Component : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::Component"; }

  virtual std::string name() const = 0;
  virtual core::Ptr<BRepBodies> bRepBodies() const = 0;
  virtual core::Ptr<ConstructionPlanes> constructionPlanes() const = 0;
  virtual core::Ptr<Sketches> sketches() const = 0;
  virtual core::Ptr<Features> features() const = 0;
};

}  // namespace fusion
}  // namespace adsk
