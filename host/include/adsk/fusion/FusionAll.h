// Every adsk::fusion interface of the host.
#pragma once

#include <adsk/fusion/BRepBody.h>
#include <adsk/fusion/BRepEdge.h>
#include <adsk/fusion/BRepFace.h>
#include <adsk/fusion/BRepVertex.h>
#include <adsk/fusion/Component.h>
#include <adsk/fusion/ConstructionPlane.h>
#include <adsk/fusion/Design.h>
#include <adsk/fusion/Occurrence.h>
#include <adsk/fusion/Sketch.h>
#include <adsk/fusion/SketchCurve.h>
#include <adsk/fusion/SketchCurves.h>
