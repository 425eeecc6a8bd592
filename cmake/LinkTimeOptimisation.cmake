# Link-time optimisation of the game's own executable (release builds with GCC).
#
# Only qel is optimised across its libraries; the tests and benchmarks link the same libraries in the
# ordinary way, since an optimising link of each of those fifty programs would cost more than the whole
# build. So the libraries qel links are compiled into "fat" objects, which hold both ordinary machine code
# and the compiler's intermediate code: qel's link optimises the intermediate code, every other link takes
# the machine code.
#
# Every other program is linked with -fno-lto (GCC would otherwise optimise any link whose objects carry
# intermediate code) and with lld: GNU ld 2.40 fails such plain links of fat objects from archives that
# appear twice on the command line ("multiple definition" of a member against itself), and lld does not.
# qel itself keeps GNU ld, whose plugin is what runs GCC's link-time optimisation.
#
# Why this can never change a result: link-time optimisation only inlines, clones and drops code across
# files, as the compiler already does within one; there is no fast-math, and x86-64 without -march has no
# fused multiply-add, so no floating-point operation is contracted or reordered.

option(QEL_LTO "Link qel with link-time optimisation (release builds with GCC; needs lld for the other links)" ON)

include(CheckLinkerFlag)

# Every target defined in DIR and in the folders below it.
function(qel_targets_below dir out)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_sub ${_subdirs})
    qel_targets_below(${_sub} _below)
    list(APPEND _targets ${_below})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

# True when this build folder asks for link-time optimisation and the compiler can give it.
function(qel_wants_link_time_optimisation out)
  set(_wanted OFF)
  if(QEL_LTO AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_BUILD_TYPE STREQUAL "Release"
     AND NOT QEL_SANITIZE AND NOT QEL_PROFILE_GENERATE)
    set(_wanted ON)
  endif()
  set(${out} ${_wanted} PARENT_SCOPE)
endfunction()

# True when programs link with lld; a missing lld is looked for again at the next configure.
function(qel_lld_links out)
  check_linker_flag(CXX -fuse-ld=lld QEL_LLD_LINKS)
  set(${out} ${QEL_LLD_LINKS} PARENT_SCOPE)
  if(NOT QEL_LLD_LINKS)
    unset(QEL_LLD_LINKS CACHE)
  endif()
endfunction()

function(qel_apply_link_time_optimisation target)
  qel_wants_link_time_optimisation(_wanted)
  if(NOT _wanted)
    return()
  endif()
  qel_lld_links(_lld)
  if(NOT _lld)
    message(WARNING "lld is not installed (scripts/install-deps.sh installs it): ${target} is linked "
                    "without link-time optimisation")
    return()
  endif()
  message(STATUS "Linking ${target} with link-time optimisation")
  qel_compile_linked_with(${target} -flto=auto -ffat-lto-objects)
  target_link_options(${target} PRIVATE -flto=auto)
  qel_targets_below(${PROJECT_SOURCE_DIR} _all)
  foreach(_t ${_all})
    get_target_property(_type ${_t} TYPE)
    if(NOT _t STREQUAL target AND _type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
      target_link_options(${_t} PRIVATE -fno-lto -fuse-ld=lld)
    endif()
  endforeach()
endfunction()
