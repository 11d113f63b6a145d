// Shows a series as a chart whose look the user chooses. A caller runs ClearGraph(), AddData() for each value and
// ReDrawGraph(), and opens the window.
#pragma once

#include "controls/combo_box.h"
#include "controls/text_box.h"
#include "platform/ui/window.h"
#include "reports/graphs/chart.h"

#include <QCheckBox>

class FrmZKGraph : public ui::Window {
public:
    FrmZKGraph();

    void ReDrawGraph();
    void ClearGraph();
    void AddData(double fData, const QString& sName) { m_chart->AddPoint(fData, sName); }

private:
    void onLoad() override;

    // Each makes a control that shows a stored setting, applies it to the chart and stores every change.
    HCText* makeTitleField();
    HCCombo* makeList(const QString& name, const QString& key, void (*fill)(QComboBox*),
                      std::function<void(int)> apply);
    QCheckBox* makeSwitch(int index, const QString& caption, bool ChartStyle::*option);
    QPushButton* makeColorButton(int index, const QString& key, QColor ChartStyle::*color);
    HCText* makeNumberField(const QString& name, const QString& key, int value);

    void redraw();
    void movePage(int step);
    void SetPageButtons();

    ZKGraph* m_chart = make<ZKGraph>("ZKGraph");
    HCText* txtTitle = makeTitleField();
    HCText* m_columns;
    HCText* m_bottomMargin;
    QPushButton* m_previous = makeButton("cmdMovePage_0", "<", [this] { movePage(-1); });
    QPushButton* m_next = makeButton("cmdMovePage_1", ">", [this] { movePage(1); });
    QLabel* lblPage = make<QLabel>("lblPage");
    QLabel* lblDataCnt = make<QLabel>("lblDataCnt");
    int m_page = 1;
};
