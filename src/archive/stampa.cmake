# Draw printing (the three printing windows and the detailed chart) and the
# SuperEnalotto and 10eLotto ten-draw browsers.
target_sources(stellvoro_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StampaEstrazioni.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Consulta10Estrazioni.cpp)
target_sources(stellvoro_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmStampaEstrazioniComune.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmStampaEstrazioniComune.h
  ${CMAKE_CURRENT_LIST_DIR}/frmStampaEstrazioniComune.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmStampaEstrazioni.h
  ${CMAKE_CURRENT_LIST_DIR}/frmStampaEstrazioniSuperEnalotto.h
  ${CMAKE_CURRENT_LIST_DIR}/frmStampaEstrazioni10eLotto.h
  ${CMAKE_CURRENT_LIST_DIR}/frm10EstrazioniComune.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm10EstrazioniComune.h
  ${CMAKE_CURRENT_LIST_DIR}/frm10EstrazioniComune.ui
  ${CMAKE_CURRENT_LIST_DIR}/frm10EstrazioniSuperEnaLotto.h
  ${CMAKE_CURRENT_LIST_DIR}/frm10Estrazioni10eLotto.h)
