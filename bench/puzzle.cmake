cardgame_bench(puzzle ${CMAKE_CURRENT_LIST_DIR}/puzzle.cpp)
