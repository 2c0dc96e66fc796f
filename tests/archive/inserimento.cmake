# Draw entry and correction, Lotto and SuperEnalotto.
stellvoro_test(test_inserimento_dominio SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_InserimentoEstrazioni.cpp)
stellvoro_test(test_inserimento_finestre QT SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/test_frmInputEstrazioni.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_frmInputEstrazioniSuperEnalotto.cpp)
