# Include roots: how one module sees another's headers.
#
# Every module includes its neighbours' headers as "text/Text.h",
# "fees/FeeSchedules.h", ... Those paths resolve only in a module's include
# root: a folder in the build tree that holds a single link, named after the
# module, to the module's sources. A target gets the root of each module it
# links (and its own), and no other; so an include across layers that the
# links do not allow fails to build.

# Gives the target the include root of the source folder (a path from the
# repository's top, such as "text" or "tests/ui"), with the usual scope
# (PUBLIC for a module's headers, PRIVATE for a test's own helpers).
function(zorvalin_include_root target scope folder)
  string(REPLACE "/" "-" root_name "${folder}")
  set(root "${PROJECT_BINARY_DIR}/include-roots/${root_name}")
  set(link "${root}/${folder}")
  get_filename_component(link_parent "${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${link_parent}")
  if(NOT IS_SYMLINK "${link}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${link}" SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} "${root}")
endfunction()
