# Export of the Lotto archive and the updates of both archives from a file and from the web.
target_sources(stellvoro_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Aggiornamenti.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AggiornamentiInternet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Esportazione.cpp)
target_sources(stellvoro_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmEsportazione.cpp ${CMAKE_CURRENT_LIST_DIR}/frmEsportazione.h
  ${CMAKE_CURRENT_LIST_DIR}/frmEsportazione.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmAggiornamenti.cpp ${CMAKE_CURRENT_LIST_DIR}/frmAggiornamenti.h
  ${CMAKE_CURRENT_LIST_DIR}/frmAggiornamenti.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmAggiornamentiSuper.cpp ${CMAKE_CURRENT_LIST_DIR}/frmAggiornamentiSuper.h
  ${CMAKE_CURRENT_LIST_DIR}/frmAggiornamentiSuper.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmAggiornaInternet.cpp ${CMAKE_CURRENT_LIST_DIR}/frmAggiornaInternet.h
  ${CMAKE_CURRENT_LIST_DIR}/frmAggiornaInternet.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmAggiornaSuperInternet.cpp ${CMAKE_CURRENT_LIST_DIR}/frmAggiornaSuperInternet.h
  ${CMAKE_CURRENT_LIST_DIR}/frmAggiornaSuperInternet.ui)
