cardgame_bench(store ${CMAKE_CURRENT_LIST_DIR}/store.cpp)
