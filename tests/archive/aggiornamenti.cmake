# Export and updates: the domain, then the windows (the web ones against a local server).
stellvoro_test(test_aggiornamenti_dominio SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/test_Aggiornamenti.cpp ${CMAKE_CURRENT_LIST_DIR}/AggiornamentiDiProva.cpp)
stellvoro_test(test_aggiornamenti_finestre QT SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/test_frmAggiornamenti.cpp ${CMAKE_CURRENT_LIST_DIR}/test_frmAggiornaInternet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AggiornamentiDiProva.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FinestreAggiornamentiDiProva.cpp ${CMAKE_CURRENT_LIST_DIR}/FinestreAggiornamentiDiProva.h
  ${CMAKE_CURRENT_LIST_DIR}/ServerAggiornamentiDiProva.cpp ${CMAKE_CURRENT_LIST_DIR}/ServerAggiornamentiDiProva.h)
