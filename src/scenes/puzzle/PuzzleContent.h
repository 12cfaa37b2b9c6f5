#pragma once

#include <string>
#include <vector>

#include "platform/core/ContentReader.h"
#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"
#include "scenes/ParticleSpec.h"
#include "scenes/WidgetSpec.h"

namespace cardgame {

// The layout and tuning of the puzzle scenes and the mode selection screen, from assets/puzzle.json:
// one section per part of the scene. Positions and sizes are canvas units unless said otherwise.
struct PuzzleContent {
    Vec2 referenceResolution{};

    struct Stage {
        // The framing camera (see StageCamera).
        float pitch{}, distance{}, topMargin{}, bottomMargin{}, sideMargin{};
        Vec3 lightAngles{};
        // Two halves of a wall far behind every level, in world units.
        Vec3 backdropLeft{}, backdropRight{}, backdropAngles{}, backdropScale{};
        Vec4 backdropColour{};
    } stage;

    // What differs between the nut and the cube series.
    // The game calls the mode Card Sort everywhere; a series names itself under that title.
    struct Series {
        std::string subtitle;
        std::vector<Sprite> backdrops;
    } nuts, cube;

    float musicVolume{};

    // The win's confetti, in front of the camera, in world units.
    struct Confetti {
        Vec3 position{};
        int pieces{};
        Vec3 pieceScale{};
        Vec3 turnStep{};            // Euler degrees between one piece and the next
        std::vector<Vec4> colours;  // by piece, round and round
        float spread{};
        float seconds{};
    } confetti;

    WidgetSpec levelLabel;

    struct InGame {
        WidgetSpec home, undo, hint, restart, skip, wow;
        WidgetSpec hintBox, hintHand, hintLabel;
        std::string firstHint, secondHint;
    } inGame;

    struct WinSequence {
        WidgetSpec gift, title;
        std::vector<std::string> titles;
    } winSequence;

    struct StartPanel {
        Vec4 colour{};
        WidgetSpec title, subtitle, play, menu;  // the subtitle's text is the series'
    } startPanel;

    struct WinPanel {
        Vec4 colour{};
        WidgetSpec level, completed, next, retry;
    } winPanel;

    // The win panel's video bonus: the offer, what shows when it is granted, and the smile after.
    struct Bonus {
        WidgetSpec offer, box, claim, cash, cashCoin, cashLabel, emoji;
    } bonus;

    // Four multiplier zones on an arc and a needle swinging over them.
    struct Gauge {
        struct Zone {
            std::string tag;  // "2X" to "5X"
            float angle{};    // degrees from the dial's right, anticlockwise
            Vec4 colour{};
        };
        WidgetSpec frame, dial;
        float zoneRadius{};
        Vec2 zoneSize{};
        float zoneFont{};
        std::vector<Zone> zones;
        WidgetSpec needle;
        Vec2 needlePivot{};
        float triggerWidth{};
        float swingDegrees{};  // either side of upright
        float swingSeconds{};  // one swing there and back
    } gauge;

    // Coins laid out on rings round the coin's "at" that fly to the claim button.
    struct Coins {
        int count{};
        WidgetSpec coin;
        float radius{}, radiusStep{};  // coin i lies on ring i % rings
        int rings{};
        float angleStep{}, turnStep{};  // degrees round the centre, and of each coin's own turn
        ParticleSpec sparkle;           // thrown from the pile each time the coins pop up
    } coins;

    struct Settings {
        Vec4 colour{};
        // A row that is the switch's button, with the switch's face, its name and its on/off picture.
        struct Switch {
            WidgetSpec row, face, label, state;  // the face's text is drawn on it
        };
        WidgetSpec open, box, heading;
        Switch sound, vibration;
        WidgetSpec moreGames, rateUs, privacy, close;
        // Each switch decides by the picture it shows, so the pictures of a pair must differ.
        Sprite soundOn, soundOff, vibrationOn, vibrationOff, on, off;
    } settings;

    struct Loading {
        Vec4 colour{};
        WidgetSpec label;
    } loading;

    struct ModeSelection {
        Vec4 background{}, mainPanel{}, loadingPanel{};
        WidgetSpec title, nuts, screw, cube, loadingLabel, barBack, barFill;
    } modeSelection;

    const Series& series(bool cube) const { return cube ? this->cube : nuts; }
};

// Reads every section before returning, so a malformed file throws ContentError (`file: place: what
// is wrong`) and leaves nothing half read. Unknown keys are errors.
PuzzleContent readPuzzleContent(const ContentNode& root);
// assets/puzzle.json.
PuzzleContent loadPuzzleContent();

}  // namespace cardgame
