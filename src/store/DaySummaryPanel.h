#pragma once

#include <string>
#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace cardgame {

class DayLedger;

// The panel that ends the store's day: the day's ledger in figures and a bar chart of its sales by
// hour, and the store level's progress. Ending the day opens it; closing it starts the next day.
class DaySummaryPanel : public Component {
  public:
    Ref<GameObject> panel;
    Ref<DayLedger> ledger;
    Ref<Text> TitleTxt;
    Ref<Text> CustomersTxt;
    Ref<Text> ProductsTxt;
    Ref<Text> RevenueTxt;
    Ref<Text> SpentTxt;
    Ref<Text> ProfitTxt;
    Ref<Text> LevelTxt;
    Ref<Image> LevelBar;
    // One bar per hour of the clock, midnight first; each fills up to its hour's share of the best.
    std::vector<Ref<Image>> hourBars;
    Ref<Text> BestHourTxt;

    static void describe(TypeBuilder<DaySummaryPanel>& t);

    // Writes the day's figures and shows the panel; the day goes on until it is closed.
    void Open();
    // Hides the panel, clears the ledger and starts the next day.
    void Close();

    // "$ 120.00", "-$ 64.00".
    static std::string money(int amount);

  private:
    void writeFigures();
    void writeLevel();
    void drawChart();
};

}  // namespace cardgame
