cardgame_bench(cards ${CMAKE_CURRENT_LIST_DIR}/cards.cpp)
