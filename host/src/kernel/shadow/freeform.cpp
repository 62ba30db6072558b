// Recognising projected free-form curves that lie on a line or a circle, and
// splitting the others where they fold back.
//
// Everything works on samples of the projected curve that are dense against
// its knot spans; extremes found among the samples are refined by Brent's
// method on the curve itself, so segment ends and arc ends are exact points of
// the image, not sample positions.
#include "kernel/shadow/freeform.h"

#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <algorithm>
#include <cmath>
#include <functional>
#include <math_BracketedRoot.hxx>
#include <math_BrentMinimum.hxx>
#include <math_Function.hxx>
#include <math_Gauss.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>
#include <optional>

namespace kernel::shadow {
namespace {

// An image within its edge's tolerance of a line or circle is taken as that
// line or circle (the edge stands for any curve within that distance), and
// within at least this (cm, OCCT's confusion distance).
constexpr double kLeastFitTolerance = 1e-7;
// Samples per knot span and polynomial degree, and the bounds on the total.
constexpr int kSamplesPerSpanAndDegree = 2;
constexpr int kMinSamples = 64;
constexpr int kMaxSamples = 4096;
// A fold is where the image's speed drops below this fraction of the speed
// around it (it drops to zero at a true fold).
constexpr double kFoldSpeedRatio = 1e-2;
// Relative parameter precision of refined extremes and folds.
constexpr double kParameterPrecision = 1e-12;

class FunctionOf : public math_Function {
 public:
  explicit FunctionOf(std::function<double(double)> f) : f_(std::move(f)) {}
  Standard_Boolean Value(const Standard_Real x, Standard_Real& y) override {
    y = f_(x);
    return Standard_True;
  }

 private:
  std::function<double(double)> f_;
};

struct Samples {
  std::vector<double> parameters;
  std::vector<gp_Pnt> points;
};

int sampleCount(const GeomAdaptor_Curve& curve) {
  if (curve.GetType() != GeomAbs_BSplineCurve && curve.GetType() != GeomAbs_BezierCurve) return kMinSamples;
  const int spans = curve.GetType() == GeomAbs_BSplineCurve ? curve.NbKnots() - 1 : 1;
  return std::clamp(spans * (curve.Degree() + 1) * kSamplesPerSpanAndDegree, kMinSamples, kMaxSamples);
}

Samples sample(const ImageCurve& image) {
  const GeomAdaptor_Curve adaptor(image.curve, image.first, image.last);
  const int count = sampleCount(adaptor);
  Samples samples;
  for (int i = 0; i <= count; ++i) {
    const double t = image.first + (image.last - image.first) * i / count;
    samples.parameters.push_back(t);
    samples.points.push_back(image.curve->Value(t));
  }
  return samples;
}

// The parameter that extremises `f` (the greatest value when `greatest`), from
// the best sample refined over its neighbouring intervals.
double extremum(const std::function<double(double)>& f, const Samples& samples, bool greatest) {
  const std::function<double(double)> cost = [&](double t) { return greatest ? -f(t) : f(t); };
  const std::vector<double>& t = samples.parameters;
  std::size_t best = 0;
  for (std::size_t i = 1; i < t.size(); ++i)
    if (cost(t[i]) < cost(t[best])) best = i;
  if (best == 0 || best + 1 == t.size()) return t[best];
  FunctionOf function(cost);
  math_BrentMinimum brent(kParameterPrecision * std::abs(t.back() - t.front()));
  brent.Perform(function, t[best - 1], t[best], t[best + 1]);
  if (brent.IsDone() && cost(brent.Location()) < cost(t[best])) return brent.Location();
  return t[best];
}

double farthestFrom(const gp_Pnt& origin, const std::vector<gp_Pnt>& points, std::size_t& index) {
  double farthest = -1;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double d = origin.Distance(points[i]);
    if (d > farthest) {
      farthest = d;
      index = i;
    }
  }
  return farthest;
}

// The segment that an image lying on a line covers: from its least to its
// greatest abscissa along the line, wherever along the curve they fall.
std::optional<FreeformImage> asSegment(const ImageCurve& image, const Samples& samples, const gp_Pnt& origin,
                                       const gp_Dir& direction, double tolerance) {
  const gp_Lin line(origin, direction);
  double deviation = 0;
  for (const gp_Pnt& p : samples.points) deviation = std::max(deviation, line.Distance(p));
  if (deviation > tolerance) return std::nullopt;
  const auto abscissa = [&](double t) {
    return gp_Vec(origin, image.curve->Value(t)).Dot(gp_Vec(direction));
  };
  const double low = abscissa(extremum(abscissa, samples, false));
  const double high = abscissa(extremum(abscissa, samples, true));
  FreeformImage segment;
  segment.deviation = deviation;
  if (high - low >= kCollapsedImage) segment.pieces.push_back({new Geom_Line(line), low, high});
  return segment;
}

// The circle nearest the samples in the least-squares sense of Kasa's
// algebraic fit: u^2 + v^2 + D u + E v + F = 0 solved by normal equations,
// in coordinates about the first sample. None when the samples lie on a line.
std::optional<gp_Circ> fittedCircle(const Samples& samples, const PlaneProjection& projection) {
  const gp_Pnt& origin = samples.points.front();
  const gp_Dir& x = projection.frame().XDirection();
  const gp_Dir& y = projection.frame().YDirection();
  math_Matrix normal(1, 3, 1, 3, 0.0);
  math_Vector right(1, 3, 0.0);
  for (const gp_Pnt& p : samples.points) {
    const gp_Vec offset(origin, p);
    const double row[3] = {offset.Dot(gp_Vec(x)), offset.Dot(gp_Vec(y)), 1.0};
    const double squared = row[0] * row[0] + row[1] * row[1];
    for (int i = 0; i < 3; ++i) {
      right(i + 1) -= row[i] * squared;
      for (int j = 0; j < 3; ++j) normal(i + 1, j + 1) += row[i] * row[j];
    }
  }
  math_Gauss solver(normal);
  if (!solver.IsDone()) return std::nullopt;
  math_Vector solution(1, 3);
  solver.Solve(right, solution);
  const double cu = -solution(1) / 2, cv = -solution(2) / 2;
  const double squaredRadius = cu * cu + cv * cv - solution(3);
  if (!(squaredRadius > 0)) return std::nullopt;
  const gp_Pnt centre = origin.Translated(gp_Vec(x) * cu + gp_Vec(y) * cv);
  return gp_Circ(gp_Ax2(centre, projection.normal(), x), std::sqrt(squaredRadius));
}

// The arc that an image lying on a circle covers: from its least to its
// greatest polar angle, unwrapped along the curve; the whole circle when they
// lie a turn apart.
std::optional<FreeformImage> asArc(const ImageCurve& image, const Samples& samples,
                                   const PlaneProjection& projection, double tolerance) {
  const std::optional<gp_Circ> circle = fittedCircle(samples, projection);
  if (!circle) return std::nullopt;
  const gp_Pnt centre = circle->Location();
  const double radius = circle->Radius();
  if (centre.Distance(samples.points.front()) <= kCollapsedImage) return std::nullopt;
  double deviation = 0;
  for (const gp_Pnt& p : samples.points)
    deviation = std::max(deviation, std::abs(centre.Distance(p) - radius));
  if (deviation > tolerance) return std::nullopt;

  const gp_Ax2 axes(centre, projection.normal(), gp_Vec(centre, samples.points.front()));
  const auto polarAngle = [&](const gp_Pnt& p) {
    const gp_Vec radial(centre, p);
    return std::atan2(radial.Dot(gp_Vec(axes.YDirection())), radial.Dot(gp_Vec(axes.XDirection())));
  };
  // Unwrapped angles of the samples; between samples the angle moves by less
  // than half a turn, so the curve's angle near sample i is the one nearest it.
  std::vector<double> unwrapped{polarAngle(samples.points.front())};
  for (std::size_t i = 1; i < samples.points.size(); ++i) {
    const double step = std::remainder(polarAngle(samples.points[i]) - unwrapped.back(), 2 * M_PI);
    unwrapped.push_back(unwrapped.back() + step);
  }
  const auto angleNear = [&](double t) {
    const std::vector<double>& ts = samples.parameters;
    const std::size_t i =
        std::min<std::size_t>(std::lower_bound(ts.begin(), ts.end(), t) - ts.begin(), ts.size() - 1);
    return unwrapped[i] + std::remainder(polarAngle(image.curve->Value(t)) - unwrapped[i], 2 * M_PI);
  };
  double low = angleNear(extremum(angleNear, samples, false));
  double high = angleNear(extremum(angleNear, samples, true));
  FreeformImage arc;
  arc.deviation = deviation;
  if (radius * (high - low) < kCollapsedImage) return arc;
  if (radius * (high - low - 2 * M_PI) > -kCollapsedImage) {
    low = 0;
    high = 2 * M_PI;
  }
  arc.pieces.push_back({new Geom_Circle(axes, radius), low, high});
  return arc;
}

// The image cut where it folds back: where its tangent reverses between two
// samples and its speed drops to (nearly) zero at the reversal.
FreeformImage splitAtFolds(const ImageCurve& image, const Samples& samples) {
  const auto derivative = [&](double t) {
    gp_Pnt p;
    gp_Vec d;
    image.curve->D1(t, p, d);
    return d;
  };
  const std::vector<double>& t = samples.parameters;
  std::vector<gp_Vec> velocity;
  double fastest = 0;
  for (double parameter : t) {
    velocity.push_back(derivative(parameter));
    fastest = std::max(fastest, velocity.back().Magnitude());
  }
  // Tangents are compared with the last sample that moves: one may fall right
  // on a fold, where the image stands still.
  std::vector<double> cuts{image.first};
  std::size_t reference = 0;
  for (std::size_t i = 1; i < t.size(); ++i) {
    if (velocity[i].Magnitude() <= kFoldSpeedRatio * fastest) continue;
    const gp_Vec before = velocity[reference];
    if (before.Dot(velocity[i]) < 0) {
      FunctionOf along([&](double s) { return derivative(s).Dot(before); });
      math_BracketedRoot root(along, t[reference], t[i], kParameterPrecision * (image.last - image.first));
      if (root.IsDone() && derivative(root.Root()).Magnitude() <=
                               kFoldSpeedRatio * std::max(before.Magnitude(), velocity[i].Magnitude()))
        cuts.push_back(root.Root());
    }
    reference = i;
  }
  cuts.push_back(image.last);

  FreeformImage split;
  const GeomAdaptor_Curve adaptor(image.curve);
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    if (GCPnts_AbscissaPoint::Length(adaptor, cuts[i], cuts[i + 1]) >= kCollapsedImage)
      split.pieces.push_back({image.curve, cuts[i], cuts[i + 1]});
  }
  return split;
}

}  // namespace

// Closed forms first: the image lies on the line through its first sample and
// the sample farthest from it, or on the circle fitted to its samples;
// otherwise it stays as it is, split at folds.
FreeformImage freeformImage(const ImageCurve& projected, const PlaneProjection& projection,
                            double tolerance) {
  const Samples samples = sample(projected);
  const double fit = std::max(tolerance, kLeastFitTolerance);
  const gp_Pnt& start = samples.points.front();
  std::size_t far = 0;
  if (farthestFrom(start, samples.points, far) < kCollapsedImage) return {};
  const gp_Dir direction(gp_Vec(start, samples.points[far]));
  if (auto segment = asSegment(projected, samples, start, direction, fit)) return *segment;

  if (auto arc = asArc(projected, samples, projection, fit)) return *arc;
  return splitAtFolds(projected, samples);
}

}  // namespace kernel::shadow
