// Every adsk::core interface of the host.
#pragma once

#include <adsk/core/Application.h>
#include <adsk/core/Base.h>
#include <adsk/core/Curve3D.h>
#include <adsk/core/Document.h>
#include <adsk/core/Evaluators.h>
#include <adsk/core/ImportManager.h>
#include <adsk/core/Matrix3D.h>
#include <adsk/core/MeasureManager.h>
#include <adsk/core/ObjectCollection.h>
#include <adsk/core/OrientedBoundingBox3D.h>
#include <adsk/core/Point3D.h>
#include <adsk/core/Ptr.h>
#include <adsk/core/Surface.h>
#include <adsk/core/ValueInput.h>
#include <adsk/core/Vector3D.h>
