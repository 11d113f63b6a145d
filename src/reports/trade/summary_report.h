// The reports that sum sales or purchase lines in one of several modes. They differ only in their SummaryDesign.
#pragma once

#include "reports/frame/report_window.h"
#include "reports/trade/trade_queries.h"

struct ReportMode {
    struct Column {
        int number;
        double share = 1; // of the width that the mode columns have between them; 0 for its designed width
    };

    QString caption;
    std::vector<TradeKey> keys; // none for a row for each line
    std::vector<Column> columns;
    std::optional<Subtotals> subtotals;
};

struct SummaryDesign {
    QString salesTitle;
    QString purchaseTitle;
    QString settingKey; // of the mode last chosen
    QString customerCaption = "거래처:";
    std::vector<GridColumn> columns;
    std::vector<int> sharedWidth; // the columns whose designed widths the modes share out
    int totalLabelColumn = 1;
    int cursorColumn = 1;
    std::vector<ReportMode> modes;
};

class SummaryReport : public ReportWindow {
public:
    void InitForm(TradeKind busiMode) override;

protected:
    SummaryReport(const QString& name, SummaryDesign design);

private:
    void RefreshList() override;
    const ReportMode& mode() const;
    void arrangeColumns();
    void stretchWidestKey();
    double widthToShare() const;

    const SummaryDesign m_design;
    HCCombo* m_modes;
};

// Captions four columns: the other side's unit price and amount, then those of the report's own side.
void captionPriceColumns(Sheet& sheet, int firstColumn, TradeKind kind);
