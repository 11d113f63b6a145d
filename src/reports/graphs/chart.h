// A chart of labelled values that is shown and printed page by page. A changed style shows at the next DrawPage().
#pragma once

#include "reports/graphs/chart_painting.h"

#include <QWidget>

#include <vector>

class QComboBox;

class ZKGraph : public QWidget, public ChartStyle {
public:
    void AddPoint(double value, const QString& label) { m_points.push_back({value, label}); }
    void ClearPoints();
    int PointCount() const { return int(m_points.size()); }
    int PageCount() const;

    // From 1. Without a page, the one that is shown.
    void DrawPage(int page);
    void DrawPage() { update(); }

    // Every page on a sheet of its own. Throws when the printer fails.
    void PrintChart(const QString& title) const;

    // In the order of ChartKind and of chartUnits.
    static void FillTypeList(QComboBox* combo);
    static void FillUnitList(QComboBox* combo);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ChartPoint> m_points;
    int m_page = 1;
};
