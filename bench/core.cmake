cardgame_bench(core ${CMAKE_CURRENT_LIST_DIR}/core.cpp)
