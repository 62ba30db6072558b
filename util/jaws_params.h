// The size and position of the jaw stock, in centimetres.
//
// length runs across the opening direction, width is each jaw's thickness
// along it, height the stock's depth below the jaws' top, gap the distance
// between the two jaws; x and y shift the stock's centre from the part's
// centre along the opening direction and the third axis, and z is the jaws'
// top above the part's bottom.
#pragma once

namespace util {

struct JawsParams {
  double length = 1.0;
  double width = 1.0;
  double height = 1.0;
  double gap = 0.1;
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

}  // namespace util
