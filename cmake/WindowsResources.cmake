# Windows builds only: each program's icon, version information and manifest (it runs as the user
# who starts it, asks for no elevation, and draws sharply on every monitor's scale), compiled into
# the program by windres.

find_program(ZORVALIN_IMAGEMAGICK convert REQUIRED)

# zorvalin_add_windows_resources(<target> GUI|CONSOLE <description>)
function(zorvalin_add_windows_resources target kind description)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/windows-resources/${target})
  set(ZORVALIN_RC_NAME ${target})
  set(ZORVALIN_RC_DESCRIPTION "${description}")
  set(ZORVALIN_RC_ICON "")
  if(kind STREQUAL "GUI")
    # The program's icon in the sizes Explorer, the taskbar and the Start menu ask for.
    add_custom_command(
      OUTPUT ${out}/${target}.ico
      COMMAND ${ZORVALIN_IMAGEMAGICK} ${PROJECT_SOURCE_DIR}/resources/icons/zorvalin.png
              -define icon:auto-resize=256,64,48,32,24,16 ${out}/${target}.ico
      DEPENDS ${PROJECT_SOURCE_DIR}/resources/icons/zorvalin.png
      VERBATIM)
    set(ZORVALIN_RC_ICON "1 ICON \"${target}.ico\"")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.manifest.in ${out}/${target}.manifest @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.rc.in ${out}/${target}.rc @ONLY)
  if(kind STREQUAL "GUI")
    set_source_files_properties(${out}/${target}.rc PROPERTIES OBJECT_DEPENDS ${out}/${target}.ico)
  endif()
  target_sources(${target} PRIVATE ${out}/${target}.rc)
endfunction()
