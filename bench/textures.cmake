cardgame_bench(textures ${CMAKE_CURRENT_LIST_DIR}/textures.cpp)
