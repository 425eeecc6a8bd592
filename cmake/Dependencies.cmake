# Every third-party library the project uses, found once here. scripts/install-deps.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Recast/Detour: Debian ships neither a CMake config nor a .pc.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(_m Recast Detour DetourCrowd DetourTileCache)
  find_library(RECAST_${_m}_LIBRARY ${_m} REQUIRED)
  add_library(RecastNavigation::${_m} UNKNOWN IMPORTED)
  set_target_properties(RecastNavigation::${_m} PROPERTIES
    IMPORTED_LOCATION "${RECAST_${_m}_LIBRARY}" INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
endforeach()
set_property(TARGET RecastNavigation::DetourCrowd APPEND PROPERTY INTERFACE_LINK_LIBRARIES RecastNavigation::Detour)
set_property(TARGET RecastNavigation::DetourTileCache APPEND PROPERTY INTERFACE_LINK_LIBRARIES RecastNavigation::Detour)

# Bullet, float build, through pkg-config (its CMake config file has broken relative paths).
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(SDL2 REQUIRED CONFIG)
# SDL's headers without linking the library: the engine opens SDL at run time (engine/platform/SdlLibrary.h).
if(NOT TARGET SDL2::Headers)
  add_library(SDL2::Headers INTERFACE IMPORTED)
  set_target_properties(SDL2::Headers PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${SDL2_INCLUDE_DIR}")
endif()
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)
if(QEL_BENCH)
  find_package(benchmark REQUIRED)
endif()
