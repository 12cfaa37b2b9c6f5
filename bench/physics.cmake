cardgame_bench(physics ${CMAKE_CURRENT_LIST_DIR}/physics.cpp)
