# Search restrictions, help, option windows, internet and link services.
stellvoro_test(test_opzioni_dominio SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/test_Restrizioni.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_Aiuto.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_Impostazioni.cpp)
stellvoro_test(test_opzioni_finestre QT SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/test_frmOpzioni.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_FinestreOpzioni.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_frmHelp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_cHtmlHelp.cpp)
# The help collection the build lays in the program folder.
target_compile_definitions(test_opzioni_finestre PRIVATE STELLVORO_GUIDA="${STELLVORO_DIR}/Stellvoro.qhc")
