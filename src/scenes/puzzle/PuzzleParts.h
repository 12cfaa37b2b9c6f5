#pragma once

#include "scenes/puzzle/PuzzleContext.h"

namespace cardgame {

// The parts of the puzzle scenes, each in a file of its own, in the order the scenes build them.

// The framing camera, the light and the backdrop behind every level; returns the camera.
GameObject& buildStage(const PuzzleContext& scene);
// The puzzle manager with its music and button click.
GameManager_Nuts& buildManager(const PuzzleContext& scene);
// The level templates' loaders and the number of levels of the series.
void buildLevelLoading(const PuzzleContext& scene);
// The win's confetti, in front of the camera.
void buildConfetti(const PuzzleContext& scene);
// The canvas; returns it.
GameObject& buildCanvas(const PuzzleContext& scene);
// In game: the buttons along the top, the hand hints along the bottom, the praise picture.
void buildInGameHud(const PuzzleContext& scene);
// The win sequence's gift and its titles.
void buildWinSequence(const PuzzleContext& scene);
void buildStartPanel(const PuzzleContext& scene);
// The level label shown over the start panel and the game.
void buildLevelLabel(const PuzzleContext& scene);
// Next and retry.
void buildWinPanel(const PuzzleContext& scene);
// The win panel's video bonus: the offer with its gauge and coins, and what shows after it.
void buildBonusOffer(const PuzzleContext& scene);
void buildGauge(const PuzzleContext& scene, GameObject& offer);
void buildCoinBurst(const PuzzleContext& scene, GameObject& offer);
// The interstitial that the win panel shows as it opens.
void buildWinAdvert(const PuzzleContext& scene);
// The sound and vibration switches and the links, opened from the start panel.
void buildSettings(const PuzzleContext& scene);
// Over everything for the first moments of a level.
void buildLoadingScreen(const PuzzleContext& scene);

// The mode selection screen's parts.
// The camera, the music and the ModeSelection; returns it.
ModeSelection& buildSelection(const ModeSelectionContext& screen);
// The canvas with the background and the three series' buttons; returns the canvas.
GameObject& buildSeriesMenu(const ModeSelectionContext& screen);
// The loading panel with its bar.
void buildSeriesLoading(const ModeSelectionContext& screen);

}  // namespace cardgame
