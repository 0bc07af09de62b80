# Include roots: how one module sees another's headers.
#
# Every module includes its neighbours' headers as "text/Text.h",
# "fees/FeeSchedules.h", ... Those paths resolve only in a module's include
# root: a folder in the build tree that holds a single link, named after the
# module, to the module's sources. A target gets the root of each module it
# links (and its own), and no other; so an include across layers that the
# links do not allow fails to build.
#
# A path relative to the including file ("../settings/RegistryAccessor.h")
# would pass around the roots, so the test include_layers (tests/layers) holds
# every file's includes to them: none climbs out of its folder, each reaches
# only what its target's roots show, and a module's files only the modules
# that ZORVALIN_LAYERS allows it.

# Which modules each module may include: dependencies point one way,
# ui, cli -> settings -> bases; ui, cli -> interest -> dates;
# ui, cli -> fees, dates, bases -> text
# ("zorvalin" is the version header).
# The links in the modules' CMakeLists.txt must stay within this; the test
# include_layers fails on a module target that sees more.
set(ZORVALIN_LAYERS
  "text:"
  "fees:text"
  "dates:text"
  "interest:dates text"
  "bases:text"
  "settings:bases text"
  "cli:settings fees interest dates bases text zorvalin"
  "ui:settings fees interest dates bases text zorvalin")

# Notes for the gate that the folder "root" of the build tree is an include
# root showing "path" (a folder or a file, as included from the top).
function(zorvalin_record_include_root root path)
  set_property(GLOBAL APPEND PROPERTY ZORVALIN_INCLUDE_ROOTS "${root}|${path}")
endfunction()

# Gives the target the include root of a source folder (a path from the
# repository's top, such as "text" or "tests/ui"), or of a single file (such as
# "ui/StartupTrace.h", for a target that may see that header and no other of its
# folder), with the usual scope (PUBLIC for a module's headers, PRIVATE for a
# test's own helpers).
function(zorvalin_include_root target scope path)
  string(REGEX REPLACE "[/.]" "-" root_name "${path}")
  set(root "${PROJECT_BINARY_DIR}/include-roots/${root_name}")
  set(link "${root}/${path}")
  get_filename_component(link_parent "${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${link_parent}")
  if(NOT IS_SYMLINK "${link}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${path}" "${link}" SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} "${root}")
  zorvalin_record_include_root("${root}" "${path}")
endfunction()

# Writes, for the test include_layers, the layers above, the include roots, and
# for every target built from this tree its sources and the include folders it
# compiles with (its own and those its links bring). Called once every target
# exists.
function(zorvalin_write_include_views file)
  set(lines "")
  foreach(layer IN LISTS ZORVALIN_LAYERS)
    string(APPEND lines "layer ${layer}\n")
  endforeach()
  get_property(roots GLOBAL PROPERTY ZORVALIN_INCLUDE_ROOTS)
  foreach(root IN LISTS roots)
    string(APPEND lines "root ${root}\n")
  endforeach()

  set(folders "${PROJECT_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        continue()
      endif()
      get_target_property(target_folder ${target} SOURCE_DIR)
      get_target_property(sources ${target} SOURCES)
      string(APPEND lines "target ${target}\n")
      foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${target_folder}" NORMALIZE)
        string(APPEND lines "source ${source}\n")
      endforeach()
      string(APPEND lines "includes $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>\n")
    endforeach()
  endwhile()
  file(GENERATE OUTPUT "${file}" CONTENT "${lines}")
endfunction()
