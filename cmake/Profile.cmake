# Profile-guided optimisation of the game's own executable and the libraries it links.
#
# Two builds take part, each in its own folder (scripts/make-profile.sh drives them, `make build` calls it):
# - QEL_PROFILE_GENERATE=DIR: an instrumented build; every run of its qel adds its counts to DIR.
# - QEL_PGO=ON with QEL_PROFILE_ROOT=ROOT: the release build, optimised with the profile that the file
#   ROOT/current names (one folder per profile, named after a hash of its counts). An empty or missing
#   file means there is no profile yet: the build goes without one and says so.
#
# Only qel and what it links are instrumented and optimised with the profile; the tests' and benchmarks'
# own sources have no counts, and compiling them with -fprofile-use would only unroll and clone for nothing.
#
# The counts file of an object is named after the object's path below its build folder
# (-fprofile-prefix-path), so the release folder finds the counts the instrumented folder wrote.
#
# Why a stale or missing profile can never break the build or change a result:
# - A function whose source changed since the profile was made no longer matches its checksum; GCC warns
#   (coverage-mismatch, an error by default, made a warning here) and compiles it without profile.
#   A source file without counts (new since the profile, or one qel never pulls out of its library, whose
#   object is not in the training program) is compiled as usual, without a warning for the expected case.
# - The profile only steers choices that keep the program's meaning (inlining, layout, unrolling, guarded
#   indirect-call and division specialisation): no floating-point reordering, whatever the counts say.
# - Functions the training run never reached are compiled as without profile (-fprofile-partial-training),
#   not for size, so a path the training missed is not made slower.
# - Ninja does not know about counts files, so the flags name the profile's own folder: a new profile
#   changes every affected command line, and ninja rebuilds exactly those objects. ccache declines
#   -fprofile-prefix-path and runs the compiler, so no cached object made with another profile is reused.

option(QEL_PGO "Optimise qel with the execution profile named by QEL_PROFILE_ROOT/current" OFF)
set(QEL_PROFILE_ROOT "" CACHE PATH "Folder of the execution profiles (its file 'current' names the one in use)")
set(QEL_PROFILE_GENERATE "" CACHE PATH "Instrument qel; its runs write their counts to this folder")

# Every program of an instrumented build links the counters' runtime, since the libraries it links may be
# instrumented. Set before any target is made, as link options reach only the targets made after them.
if(QEL_PROFILE_GENERATE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_link_options(-fprofile-generate)
endif()

# Every target that TARGET links, itself included, following both private and interface dependencies.
function(qel_linked_targets target out)
  set(_seen "")
  set(_todo ${target})
  while(_todo)
    list(POP_FRONT _todo _t)
    if(NOT TARGET ${_t} OR _t IN_LIST _seen)
      continue()
    endif()
    get_target_property(_imported ${_t} IMPORTED)
    if(_imported)
      continue()
    endif()
    list(APPEND _seen ${_t})
    get_target_property(_type ${_t} TYPE)
    set(_deps "")
    if(NOT _type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_deps ${_t} LINK_LIBRARIES)
    endif()
    get_target_property(_iface ${_t} INTERFACE_LINK_LIBRARIES)
    foreach(_d ${_deps} ${_iface})
      if(_d AND TARGET ${_d})
        list(APPEND _todo ${_d})
      endif()
    endforeach()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

# Adds OPTIONS to the compile of every target with sources that TARGET links, itself included.
function(qel_compile_linked_with target)
  qel_linked_targets(${target} _targets)
  foreach(_t ${_targets})
    get_target_property(_type ${_t} TYPE)
    if(_type STREQUAL "STATIC_LIBRARY" OR _type STREQUAL "OBJECT_LIBRARY" OR _type STREQUAL "EXECUTABLE")
      target_compile_options(${_t} PRIVATE ${ARGN})
    endif()
  endforeach()
endfunction()

# The folder of the profile in use, or "" when there is none yet.
function(qel_current_profile out)
  set(_pointer ${QEL_PROFILE_ROOT}/current)
  if(NOT EXISTS ${_pointer})
    file(WRITE ${_pointer} "")
  endif()
  # A new profile changes this file: the build then configures itself again and picks it up.
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_pointer})
  file(STRINGS ${_pointer} _dir LIMIT_COUNT 1)
  if(_dir AND NOT IS_DIRECTORY ${_dir})
    message(WARNING "The execution profile ${_dir} is gone: qel is built without a profile (make profile makes one)")
    set(_dir "")
  endif()
  set(${out} "${_dir}" PARENT_SCOPE)
endfunction()

function(qel_apply_profile target)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    if(QEL_PGO OR QEL_PROFILE_GENERATE)
      message(WARNING "Profile-guided optimisation needs GCC: ${target} is built without it")
    endif()
    return()
  endif()
  set(_naming -fprofile-prefix-path=${CMAKE_BINARY_DIR})
  if(QEL_PROFILE_GENERATE)
    # No threads update the counters, so plain (non-atomic) increments count exactly.
    qel_compile_linked_with(${target} -fprofile-generate -fprofile-update=single
                            -fprofile-dir=${QEL_PROFILE_GENERATE} ${_naming})
  elseif(QEL_PGO)
    if(NOT QEL_PROFILE_ROOT)
      message(FATAL_ERROR "QEL_PGO needs QEL_PROFILE_ROOT, the folder of the execution profiles")
    endif()
    qel_current_profile(_profile)
    if(NOT _profile)
      message(WARNING "No execution profile yet: ${target} is built without one")
      return()
    endif()
    message(STATUS "Optimising ${target} with the execution profile ${_profile}")
    qel_compile_linked_with(${target} -fprofile-use -fprofile-partial-training -fprofile-dir=${_profile}
                            ${_naming} -Wno-error=coverage-mismatch -Wno-missing-profile)
  endif()
endfunction()
