# Third-party packages, all from Debian.
#
# OpenCASCADE's package refuses a version request (its version file demands an
# exact match) and a component subset (missing visualisation targets), so it is
# found bare, and its include directory is added by hand as a system directory:
# the imported targets carry none.
find_package(OpenCASCADE REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)

# The toolkits the host stand-in's geometry and exchange need.
set(GRIPNESTS_OCCT_TOOLKITS
    TKernel TKMath TKG2d TKG3d TKGeomBase TKBRep TKGeomAlgo TKTopAlgo TKPrim
    TKBO TKHLR TKShHealing TKOffset TKFillet TKMesh TKXSBase TKSTEP TKSTL)

add_library(gripnests_occt INTERFACE)
target_include_directories(gripnests_occt SYSTEM INTERFACE ${OpenCASCADE_INCLUDE_DIR})
target_link_libraries(gripnests_occt INTERFACE ${GRIPNESTS_OCCT_TOOLKITS})
