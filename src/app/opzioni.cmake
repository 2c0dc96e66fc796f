# Search restrictions, help, option and information windows, internet and link services.
set(_opz ${CMAKE_CURRENT_LIST_DIR})

target_sources(stellvoro_core PRIVATE
  ${_opz}/Ansi.cpp ${_opz}/Impostazioni.cpp ${_opz}/ErrFile.cpp
  ${_opz}/modSettaggiRestrizioni.cpp ${_opz}/Aiuto.cpp)

target_sources(stellvoro_ui PRIVATE
  ${_opz}/frmOpzioni.cpp ${_opz}/frmOpzioni.h ${_opz}/frmOpzioni.ui
  ${_opz}/frmEsclusioni.cpp ${_opz}/frmEsclusioni.h ${_opz}/frmEsclusioni.ui
  ${_opz}/frmColori.cpp ${_opz}/frmColori.h ${_opz}/frmColori.ui
  ${_opz}/frmUrl.cpp ${_opz}/frmUrl.h ${_opz}/frmUrl.ui
  ${_opz}/frmAboutMe.cpp ${_opz}/frmAboutMe.h ${_opz}/frmAboutMe.ui
  ${_opz}/frmHelp.cpp ${_opz}/frmHelp.h ${_opz}/frmHelp.ui
  ${_opz}/platform/cHtmlHelp.cpp ${_opz}/platform/cHtmlHelp.h
  ${_opz}/platform/Collegamenti.cpp ${_opz}/platform/Collegamenti.h
  ${_opz}/platform/modSettaggiRestrizioniFinestre.cpp ${_opz}/platform/modSettaggiRestrizioniFinestre.h)

# The compiled help: a Qt Help collection built from the pages in guida/ and laid in the
# program folder as Stellvoro.qch (the pages) and Stellvoro.qhc (the collection).
find_program(STELLVORO_QHELPGENERATOR NAMES qhelpgenerator qhelpgenerator-qt6
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}" /usr/lib/qt6/libexec
        /usr/lib/x86_64-linux-gnu/qt6/libexec /usr/lib/qt6/bin)
if(STELLVORO_QHELPGENERATOR)
  set(_guida_sorgente ${_opz}/guida)
  set(_guida_lavoro ${CMAKE_BINARY_DIR}/guida)
  file(GLOB _guida_file CONFIGURE_DEPENDS
    ${_guida_sorgente}/*.html ${_guida_sorgente}/*.css ${_guida_sorgente}/*.qhp)
  set(GUIDA_PROGETTO ${_guida_sorgente}/Stellvoro.qhp)
  configure_file(${_guida_sorgente}/Stellvoro.qhcp.in ${_guida_lavoro}/Stellvoro.qhcp @ONLY)
  add_custom_command(
    OUTPUT ${STELLVORO_DIR}/Stellvoro.qhc ${STELLVORO_DIR}/Stellvoro.qch
    COMMAND ${CMAKE_COMMAND} -E rm -f ${_guida_lavoro}/Stellvoro.qhc ${_guida_lavoro}/Stellvoro.qch
    COMMAND ${STELLVORO_QHELPGENERATOR} ${_guida_lavoro}/Stellvoro.qhcp -o ${_guida_lavoro}/Stellvoro.qhc
    COMMAND ${CMAKE_COMMAND} -E make_directory ${STELLVORO_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${_guida_lavoro}/Stellvoro.qch ${_guida_lavoro}/Stellvoro.qhc ${STELLVORO_DIR}
    DEPENDS ${_guida_file} ${_guida_lavoro}/Stellvoro.qhcp
    WORKING_DIRECTORY ${_guida_lavoro}
    COMMENT "Guida in linea di Stellvoro 2"
    VERBATIM)
  add_custom_target(guida_stellvoro ALL DEPENDS ${STELLVORO_DIR}/Stellvoro.qhc ${STELLVORO_DIR}/Stellvoro.qch)
  # Whatever links the windows (the program, the window tests) finds the help in place.
  add_dependencies(stellvoro_ui guida_stellvoro)
else()
  message(WARNING "qhelpgenerator non trovato: la guida in linea non viene generata")
endif()
