# Draw entry and correction, Lotto and SuperEnalotto.
target_sources(stellvoro_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InserimentoEstrazioni.cpp)
target_sources(stellvoro_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmInputEstrazioniComune.h ${CMAKE_CURRENT_LIST_DIR}/frmInputEstrazioniComune.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmInputEstrazioni.h ${CMAKE_CURRENT_LIST_DIR}/frmInputEstrazioni.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmInputEstrazioni.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmInputEstrazioniSuperEnalotto.h ${CMAKE_CURRENT_LIST_DIR}/frmInputEstrazioniSuperEnalotto.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmInputEstrazioniSuperEnalotto.ui)
