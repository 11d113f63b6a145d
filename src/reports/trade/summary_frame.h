// The frame of the reports that sum sales or purchase lines in one of several modes: they differ only in their
// SummaryDesign.
#pragma once

#include "reports/frame/report_window.h"
#include "reports/trade/trade_queries.h"

// One way to sum a summary's lines. Its columns are named by the fields that the design's columns show.
struct ReportMode {
    struct Column {
        QString field;
        double share = 1; // of the width that the mode columns have between them; 0 for its designed width
    };
    // A subtotal after each run of rows with the same key, labelled in the label's column.
    struct SubtotalFields {
        QString key;
        QString label;
    };

    QString caption;
    std::vector<TradeKey> keys; // none for a row for each line
    std::vector<Column> columns;
    std::optional<SubtotalFields> subtotals;
};

struct SummaryDesign {
    QString salesTitle;
    QString purchaseTitle;
    QString settingKey; // of the mode last chosen
    QString customerCaption = "거래처:";
    std::vector<GridColumn> columns;
    QStringList sharedWidth; // the columns whose designed widths the modes share out
    QString totalLabel;      // the column that labels the totals
    QString cursor;          // and the one that the cursor goes to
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
    int columnOf(const QString& field) const;

    const SummaryDesign m_design;
    HCCombo* m_modes;
};

// Captions the columns of the cost, its amount, the unit price and the supply value as the other side's unit price and
// amount, then those of the report's own side.
void captionPriceColumns(Sheet& sheet, TradeKind kind);
