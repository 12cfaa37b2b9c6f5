cardgame_bench(tween ${CMAKE_CURRENT_LIST_DIR}/tween.cpp)
