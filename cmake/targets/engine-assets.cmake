# Engine assets: the asset catalogue and data-asset lists are JSON files, so the
# engine layer reads them with the same header-only JSON library as the game.
target_link_libraries(korvo_engine PUBLIC nlohmann_json::nlohmann_json)
