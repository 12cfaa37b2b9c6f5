#include "scenes/store/DaySummary.h"

#include <string>

#include "platform/ui/Button.h"
#include "scenes/store/StoreContext.h"
#include "store/DayLedger.h"
#include "store/DaySummaryPanel.h"
#include "store/TimeManager.h"

namespace cardgame {

namespace {

// Each row: its caption, its value and the panel's field the value is written through.
struct Row {
    const char* caption;
    const char* value;
    Ref<Text> DaySummaryPanel::*field;
};
constexpr Row kRows[] = {{"CustomersLabel", "CustomersTxt", &DaySummaryPanel::CustomersTxt},
                         {"ProductsLabel", "ProductsTxt", &DaySummaryPanel::ProductsTxt},
                         {"RevenueLabel", "RevenueTxt", &DaySummaryPanel::RevenueTxt},
                         {"SpentLabel", "SpentTxt", &DaySummaryPanel::SpentTxt},
                         {"DayProfitLabel", "DayProfitTxt", &DaySummaryPanel::ProfitTxt},
                         {"LevelLabel", "LevelTxt", &DaySummaryPanel::LevelTxt}};

void buildFigures(StoreContext& store, GameObject& box, DaySummaryPanel& summary) {
    const WidgetSet& w = store.content.daySummary.panel.widgets;
    UiKit& ui = store.ui;
    summary.TitleTxt = Ref<Text>(ui.text("Title", box, w["Title"]));
    for (const Row& row : kRows) {
        ui.text(row.caption, box, w[row.caption]);
        summary.*row.field = Ref<Text>(ui.text(row.value, box, w[row.value]));
    }
    ui.image("LevelBarBack", box, w["LevelBarBack"]).raycastTarget = false;
    Image& bar = ui.image("LevelBar", box, w["LevelBar"]);
    bar.raycastTarget = false;
    summary.LevelBar = Ref<Image>(bar);
}

// One bar per hour across the chart's area, growing up from its foot, and the hour under every few.
void buildChart(StoreContext& store, GameObject& box, DaySummaryPanel& summary) {
    const DaySummaryContent& c = store.content.daySummary;
    const WidgetSet& w = c.panel.widgets;
    UiKit& ui = store.ui;
    ui.text("ChartTitle", box, w["ChartTitle"]);
    summary.BestHourTxt = Ref<Text>(ui.text("BestHourTxt", box, w["BestHourTxt"]));
    Image& area = ui.image("Chart", box, w["Chart"]);
    area.raycastTarget = false;
    const Vec2 size = w["Chart"].size;
    const float barWidth = (size.x - c.barGap * (DayLedger::kHours + 1)) / DayLedger::kHours;
    const WidgetSpec& label = w["HourLabel"];
    for (int h = 0; h < DayLedger::kHours; ++h) {
        const float left = c.barGap + static_cast<float>(h) * (barWidth + c.barGap);
        Image& hourBar = ui.image("Hour " + std::to_string(h), area.gameObject(), UiKit::kBottomLeft,
                                  {left, 0}, {barWidth, size.y}, c.barColour);
        hourBar.raycastTarget = false;
        hourBar.fillMethod = FillMethod::Vertical;
        hourBar.setFillAmount(0);
        summary.hourBars.emplace_back(hourBar);
        if (h % c.hourLabelEvery != 0) continue;
        const Vec2 at{left + barWidth / 2 - label.size.x / 2, -label.size.y};
        ui.text("HourLabel " + std::to_string(h), area.gameObject(), UiKit::kBottomLeft, at, label.size,
                std::to_string(h), label.fontSize, label.align, label.colour)
            .raycastTarget = false;
    }
}

}  // namespace

DaySummaryContent readDaySummaryContent(const ContentNode& summary) {
    summary.allow({"panel", "barColour", "barGap", "hourLabelEvery"});
    DaySummaryContent c;
    c.panel = PanelSpec::read(summary.object("panel"),
                              {"Box", "Title", "CustomersLabel", "CustomersTxt", "ProductsLabel", "ProductsTxt",
                               "RevenueLabel", "RevenueTxt", "SpentLabel", "SpentTxt", "DayProfitLabel", "DayProfitTxt",
                               "LevelLabel", "LevelTxt", "LevelBarBack", "LevelBar", "ChartTitle", "BestHourTxt",
                               "Chart", "HourLabel", "CloseButton"});
    c.barColour = summary.colour("barColour");
    c.barGap = summary.real("barGap", 0, 40);
    c.hourLabelEvery = summary.integer("hourLabelEvery", 1, DayLedger::kHours);
    const float room = c.panel.widgets["Chart"].size.x - c.barGap * (DayLedger::kHours + 1);
    if (room < DayLedger::kHours) summary["barGap"].fail("leaves the chart's bars less than a unit wide");
    return c;
}

void buildDaySummary(StoreContext& store) {
    const PanelSpec& spec = store.content.daySummary.panel;
    Runtime& runtime = store.runtime;
    GameObject& keeper = runtime.createObject("DayLedger");
    DayLedger& ledger = keeper.addComponent<DayLedger>();
    ledger.clock = runtime.findObjectOfType<TimeManager>();

    GameObject& panel = store.ui.panel("DaySummaryPanel", store.canvas, spec.backdrop).gameObject();
    DaySummaryPanel& summary = keeper.addComponent<DaySummaryPanel>();
    summary.panel = panel;
    summary.ledger = Ref<DayLedger>(ledger);
    GameObject& box = store.ui.image("Box", panel, spec.widgets["Box"]).gameObject();
    buildFigures(store, box, summary);
    buildChart(store, box, summary);
    store.ui.button("CloseButton", box, spec.widgets["CloseButton"], summary, "Close");
    panel.setActive(false);

    if (const Ref<GameObject> endDay = store.hud.transform().find("EndDayButton"))
        endDay->getComponent<Button>()->onClick.bind(summary, "Open");
}

}  // namespace cardgame
