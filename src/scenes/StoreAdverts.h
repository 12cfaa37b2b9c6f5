#pragma once

namespace cardgame {

class GameManager;
class GameObject;
class Runtime;

// The store HUD's advert parts: the watch-video buttons for 10 cash, 50 cash and 10 energy, the bank
// screen behind its HUD button, and the advert-loading overlay of the periodic interstitial.
void buildStoreAdverts(Runtime& runtime, GameObject& canvas, GameObject& hud, GameManager& manager);

}  // namespace cardgame
