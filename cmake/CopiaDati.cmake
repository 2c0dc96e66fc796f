# Lays data/ out in the program folder. The archives under Archivi/ are the user's data:
# they are copied only where a file is absent, never overwritten, and so is the formations
# file, which the user edits. Everything else (help text and the like) belongs to the program and is brought up to date.
file(GLOB_RECURSE _files RELATIVE "${SORGENTE}" "${SORGENTE}/*")
foreach(_f IN LISTS _files)
  if(_f MATCHES "(^|/)README")
    continue()
  endif()
  get_filename_component(_dir "${DESTINAZIONE}/${_f}" DIRECTORY)
  if(_f MATCHES "^Archivi/" OR _f STREQUAL "Formazioni.txt")
    if(NOT EXISTS "${DESTINAZIONE}/${_f}")
      file(MAKE_DIRECTORY "${_dir}")
      file(COPY "${SORGENTE}/${_f}" DESTINATION "${_dir}")
    endif()
  else()
    file(MAKE_DIRECTORY "${_dir}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${SORGENTE}/${_f}" "${DESTINAZIONE}/${_f}")
  endif()
endforeach()
