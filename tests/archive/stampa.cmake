# Draw printing, the detailed chart and the ten-draw browsers.
stellvoro_test(test_archive_stampa SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/test_StampaEstrazioni.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_Consulta10Estrazioni.cpp)
stellvoro_test(test_archive_stampa_finestre QT SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AnteprimaStampa.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_frmStampaEstrazioni.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_frm10Estrazioni.cpp)
