/*
 * Defines the names under which integers are saved, each paired with a text saying what the value
 * stands for, and gathers them all in one array for code that has to walk them. The keys are
 * compile-time constants that code passes to readSetting and writeSetting. A setting never written
 * reads as 0, so the meanings are arranged around 0 as the starting value.
 */
#pragma once

#include <array>
#include <string_view>

namespace cardgame {

// Every saved-settings key of both modes, spelled exactly as saved games hold them (typos included).
// Code reads and writes settings only through these names.
struct SettingKey {
    // A view of a string literal, so a key owns nothing and is cheap to copy. Changing this text
    // detaches the value already saved under the old one, which then reads as 0.
    std::string_view name;
    std::string_view meaning;
};

namespace keys {

// Store economy and store state.
inline constexpr SettingKey Cash{"Cash", "The player's cash."};
inline constexpr SettingKey EarnedCash{"EarnedCash", "Cash earned toward the next store level; each 200 raises it."};
// Since 0 is also what an unwritten setting reads as, 0 here means not yet started and real levels
// begin at 1. Day follows the same rule.
inline constexpr SettingKey StoreLevel{"StoreLevel", "The store level (written as 1 when first read as 0)."};
inline constexpr SettingKey Energy{"Energy", "Energy; the game only adds to it."};
inline constexpr SettingKey Day{"Day", "The day counter (written as 1 when first read as 0)."};
inline constexpr SettingKey Start{"Start", "1 while the store mode is played after its start; level-ups happen only then."};
inline constexpr SettingKey StoreOpenStaus{"StoreOpenStaus", "The shop was left open."};

// Store tutorial.
inline constexpr SettingKey FirstOpen{"FirstOpen", "The store mode has been opened before."};
inline constexpr SettingKey Tutorial{"Tutorial", "The tutorial is finished."};
inline constexpr SettingKey TutorialStatus{"TutorialStatus", "The tutorial step, 0 to 7."};
inline constexpr SettingKey StartPanel{"StartPanel", "The start intro panel has been passed."};
inline constexpr SettingKey instPanel{"instPanel", "The instruction intro panel has been passed."};
inline constexpr SettingKey lookPanel{"lookPanel", "The look intro panel has been passed."};
inline constexpr SettingKey movePanel{"movePanel", "The move intro panel has been passed."};
inline constexpr SettingKey setBox{"setBox", "A box has been picked up once."};
inline constexpr SettingKey setItem{"setItem", "A product has been placed on a shelf once."};
inline constexpr SettingKey setTrash{"setTrash", "A box has been binned once."};
inline constexpr SettingKey setprice{"setprice", "The price panel has been used once."};
inline constexpr SettingKey setShop{"setShop", "The shop sign has been toggled once."};
inline constexpr SettingKey setCheckOut{"setCheckOut", "A cash checkout has been completed once."};
inline constexpr SettingKey setOrder{"setOrder", "The order desk has been used once."};

// Sort puzzle.
inline constexpr SettingKey Level{"Level", "Index of the current bolt or screw puzzle template."};
inline constexpr SettingKey CubeLevel{"CubeLevel", "Index of the current cube puzzle template."};
inline constexpr SettingKey LevelNo{"LevelNo", "Number of puzzle levels completed."};
inline constexpr SettingKey NutNo{"NutNo", "Piece style, 0 to 7."};

// Settings and consent. The three switches hold 1 when the sound or vibration is OFF.
inline constexpr SettingKey CanPlaySounds{"CanPlaySounds", "1 means sound off."};
inline constexpr SettingKey CanPlayMusic{"CanPlayMusic", "Mirror of CanPlaySounds."};
inline constexpr SettingKey CanVibrate{"CanVibrate", "1 means vibration off."};
inline constexpr SettingKey ConsentAd{"ConsentAd", "The player has accepted the advertising consent."};

// The element type and size are deduced from the list, so nothing fails to compile when a key is
// left out; a new key has to be added here by hand.
inline constexpr std::array kAll{
    Cash,       EarnedCash, StoreLevel, Energy,      Day,         Start,         StoreOpenStaus,
    FirstOpen,  Tutorial,   TutorialStatus, StartPanel, instPanel, lookPanel,    movePanel,
    setBox,     setItem,    setTrash,   setprice,    setShop,     setCheckOut,   setOrder,
    Level,      CubeLevel,  LevelNo,    NutNo,       CanPlaySounds, CanPlayMusic, CanVibrate,
    ConsentAd,
};

}  // namespace keys
}  // namespace cardgame
