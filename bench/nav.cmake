cardgame_bench(nav ${CMAKE_CURRENT_LIST_DIR}/nav.cpp)
