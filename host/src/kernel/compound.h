// Gathering shapes into one compound, the container that OCCT's algorithms
// and its B-rep writer take as a single argument.
#pragma once

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

namespace kernel {

// The shapes (a range of TopoDS_Shape or of its subtypes) in one compound.
template <class Shapes>
TopoDS_Compound compoundOf(const Shapes& shapes) {
  TopoDS_Compound compound;
  BRep_Builder builder;
  builder.MakeCompound(compound);
  for (const auto& shape : shapes) builder.Add(compound, shape);
  return compound;
}

}  // namespace kernel
