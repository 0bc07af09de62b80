# Manual pages: configured from their .in source (so they can name this build's paths) and
# installed compressed; gzip -n leaves out the name and time, so the file is the same on every build.
function(zorvalin_install_manual_page source)
  get_filename_component(page "${source}" NAME_WLE)
  set(page_file "${CMAKE_CURRENT_BINARY_DIR}/${page}")
  configure_file("${source}" "${page_file}" @ONLY)
  add_custom_command(
    OUTPUT "${page_file}.gz"
    COMMAND gzip -9 -n -c "${page_file}" > "${page_file}.gz"
    DEPENDS "${page_file}"
    COMMENT "Compressing the manual page ${page}")
  string(REPLACE "." "_" target_name "manual_${page}")
  add_custom_target(${target_name} ALL DEPENDS "${page_file}.gz")
  install(FILES "${page_file}.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT zorvalin)
endfunction()
