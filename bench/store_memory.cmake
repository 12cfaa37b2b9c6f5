cardgame_bench(store_memory ${CMAKE_CURRENT_LIST_DIR}/store_memory.cpp)
