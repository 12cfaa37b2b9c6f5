#pragma once

#include <string>

namespace cardgame {

class Runtime;

// Tells the player, once a run, that progress is not being saved: the saved settings go on in memory
// when the data folder cannot be written (read-only, full, missing, or held by another copy of the
// game), and say so in the debug log and on the terminal, where a player does not look. The client
// checks once a frame, so a folder that fails later in the run is told as well.
class SavingNotice {
  public:
    explicit SavingNotice(Runtime& runtime) : runtime_(runtime) {}

    // Shows the toast the first time the settings are found not saving.
    void check();
    bool told() const { return told_; }

    static constexpr double kToastSeconds = 6;
    // What the toast says, for the data folder the settings would be kept in (empty: none).
    static std::string message(const std::string& folder);

  private:
    Runtime& runtime_;
    bool told_ = false;
};

}  // namespace cardgame
