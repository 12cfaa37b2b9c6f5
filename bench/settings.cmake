cardgame_bench(settings ${CMAKE_CURRENT_LIST_DIR}/settings.cpp)
