/*
 * Builds the chart window and links each control to a field of the chart's style and to a stored
 * setting. Lists, switches and colours act on the chart at once; the two number fields are stored
 * as they change but reach the chart only through redraw(), on Enter, the refresh button or a page
 * move. redraw() is also the path for new data: it takes over the numbers, corrects the page and
 * the page buttons, and then draws. Controls are filled before their handlers are connected, so
 * that loading a setting does not store it again.
 */
#include "reports/graphs/chart_window.h"

#include "common/desktop.h"
#include "common/file_trouble.h"
#include "common/messages.h"
#include "controls/form_style.h"
#include "grid/print/try_printing.h"
#include "platform/settings/store.h"
#include "platform/text/number.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

using namespace ui;

namespace {

const settings::Store graphSettings("제콘GraphOCX");

int GetGraphSetting(const QString& key, int fallback) {
    return graphSettings.readInt("Config", key, fallback);
}

void SaveGraphSetting(const QString& key, int value) {
    rememberSetting(graphSettings, "Config", key, value);
}

int wholeNumberIn(const HCText* field) {
    return text::leadingInt(text::formatNumber(text::leadingNumber(field->Text()), u"0"));
}

} // namespace

FrmZKGraph::FrmZKGraph() : Window("FrmZKGraph", "그래프", Kind::Sizable) {
    // The chart is a member with an initializer of its own, so it already exists here and its
    // style supplies the defaults. A stored column count below 1 is raised to 1.
    m_columns = makeNumberField("htMax_0", "MaxCols", std::max(GetGraphSetting("MaxCols", m_chart->PageCols), 1));
    m_bottomMargin = makeNumberField("htMax_2", "MGBottom", GetGraphSetting("MGBottom", m_chart->BottomMargin));
    // The position in the list is cast straight to ChartKind, so the captions must keep the order
    // of that enum.
    HCCombo* type = makeList("cboGraphType", "GraphType", ZKGraph::FillTypeList,
                             [this](int index) { m_chart->ChartType = ChartKind(index); });
    HCCombo* unit =
        makeList("cboUnit", "DataUnit", ZKGraph::FillUnitList, [this](int index) { m_chart->ValueUnit = index; });
    QPushButton* refresh = makeButton("cmdRefresh", {}, [this] { redraw(); });
    refresh->setIcon(picture("refresh"));
    // PrintChart() throws when the printer fails, so it runs inside tryPrinting().
    QPushButton* print =
        makeButton("btnPrint", "인쇄 F7", [this] { tryPrinting([this] { m_chart->PrintChart(txtTitle->Text()); }); });
    bindKey(Qt::Key_F7, print);

    const Column bars{
        Row{"제목:", grow(txtTitle), "그래프형:", type, "자료단위:", unit,
            "막대색상:", makeColorButton(0, "막대색", &ChartStyle::BarColor), "꺾은선색:",
            makeColorButton(1, "꺾은선색", &ChartStyle::LineColor), makeCloseButton("btnClose", "닫기 &C")},
        Row{makeSwitch(0, "값보기", &ChartStyle::ShowValues), makeSwitch(1, "가로선", &ChartStyle::HorzLines),
            makeSwitch(2, "막대채움", &ChartStyle::FillBars), makeSwitch(3, "세로글자 회전", &ChartStyle::RotateLabels),
            "칼럼수:", m_columns, "하단여백:", m_bottomMargin, sized(refresh, 30), Stretch{}, lblDataCnt,
            sized(m_previous, 30), "Page:", lblPage, sized(m_next, 30), print}};
    m_chart->setMinimumHeight(200);
    setBody(Column{card(bars), grow(m_chart)});
    resize(1000, 620);
}

void FrmZKGraph::onLoad() {
    InitFormStyle(this);
}

HCText* FrmZKGraph::makeTitleField() {
    const QString section = "Config_Form", key = "GraphA_인쇄제목";
    auto* title = make<HCText>("txtTitle", field::korean());
    title->setText(settings::own().read(section, key));
    on(title, &HCText::Change, [=] { rememberSetting(settings::own(), section, key, title->Text()); });
    return title;
}

HCCombo* FrmZKGraph::makeList(const QString& name, const QString& key, void (*fill)(QComboBox*),
                              std::function<void(int)> apply) {
    auto* list = make<HCCombo>(name);
    fill(list);
    list->setListIndex(graphSettings.readPosition("Config", key, list->count()));
    // No handler is connected yet, so the stored choice has to be applied by hand.
    apply(list->ListIndex());
    on(list, &HCCombo::Click, [this, list, key, apply] {
        SaveGraphSetting(key, list->ListIndex());
        apply(list->ListIndex());
        m_chart->DrawPage();
    });
    return list;
}

QCheckBox* FrmZKGraph::makeSwitch(int index, const QString& caption, bool ChartStyle::*option) {
    // The setting is stored under the caption without its spaces, "세로글자 회전" as "세로글자회전"; a changed
    // caption would lose the stored choice.
    const QString key = QString(caption).remove(' ');
    auto* box = make<QCheckBox>("chkGrpStat_" + QString::number(index), caption);
    // Only a stored 1 counts as on. The chart's own default is the fallback, read as 1 or 0.
    m_chart->*option = GetGraphSetting(key, m_chart->*option) == 1;
    box->setChecked(m_chart->*option);
    on(box, &QCheckBox::toggled, [this, key, option](bool checked) {
        m_chart->*option = checked;
        SaveGraphSetting(key, checked);
        m_chart->DrawPage();
    });
    return box;
}

QPushButton* FrmZKGraph::makeColorButton(int index, const QString& key, QColor ChartStyle::*color) {
    QPushButton* button = sized(makeButton("btnColor_" + QString::number(index), {}), 36);
    // Serves both the stored colour at start and a newly picked one, so the chart and the button
    // always show the same colour.
    const auto apply = [this, button, color](const QColor& chosen) {
        m_chart->*color = chosen;
        setColors(button, chosen);
        m_chart->DrawPage();
    };
    apply(colorFromNumber(GetGraphSetting(key, colorNumber(m_chart->*color))));
    on(button, &QPushButton::clicked, [this, key, color, apply] {
        // Without a choice from the dialog, neither the setting nor the chart changes.
        if (const std::optional<QColor> chosen = PickColor(key + " 선택", m_chart->*color)) {
            SaveGraphSetting(key, colorNumber(*chosen));
            apply(*chosen);
        }
    });
    return button;
}

HCText* FrmZKGraph::makeNumberField(const QString& name, const QString& key, int value) {
    auto* entry = sized(make<HCText>(name, field::number()), 52);
    entry->setText(QString::number(value));
    // Each change is checked as it happens, so an emptied field or a 0 brings the notice and
    // becomes 1.
    on(entry, &HCText::Change, [entry, key] {
        if (const int number = wholeNumberIn(entry); number >= 1)
            return SaveGraphSetting(key, number);
        MsgInfo("1이상의 수치만 입력가능합니다.");
        entry->setText("1"); // which comes back here to be saved
    });
    onKey(entry, Qt::Key_Return, [this] { redraw(); });
    return entry;
}

void FrmZKGraph::ReDrawGraph() {
    lblDataCnt->setText(QString("총 %1건").arg(m_chart->PointCount()));
    redraw();
}

// The page number is left as it is; the next ReDrawGraph() fits it to the new data.
void FrmZKGraph::ClearGraph() {
    lblDataCnt->clear();
    m_chart->ClearPoints();
}

void FrmZKGraph::redraw() {
    // The column count has to be set before SetPageButtons(), which counts the pages by it, and
    // that may change m_page before the page is drawn.
    m_chart->PageCols = wholeNumberIn(m_columns);
    m_chart->BottomMargin = wholeNumberIn(m_bottomMargin);
    SetPageButtons();
    m_chart->DrawPage(m_page);
}

void FrmZKGraph::movePage(int step) {
    // May step outside the pages for a moment; redraw() brings the number back into range.
    m_page += step;
    redraw();
}

// The first rule that matches; a page past the end falls back to the last, with "<" enabled even when that is page 1,
// and no pages at all give page 0.
void FrmZKGraph::SetPageButtons() {
    const int pages = m_chart->PageCount();
    bool previous = true, next = true;
    // On page 3 of 120 points in 50 columns, a change to 100 columns leaves 2 pages: the second
    // rule moves to page 2 and disables ">".
    if (m_page == 1 && pages == 1) {
        previous = next = false;
    } else if (m_page >= pages) {
        m_page = pages;
        next = false;
    } else if (m_page <= 1) {
        // Also leads from page 0, left by an empty chart, back to page 1 once there are points.
        m_page = 1;
        previous = false;
    }
    m_previous->setEnabled(previous);
    m_next->setEnabled(next);
    lblPage->setText(QString("%1/%2").arg(m_page).arg(pages));
}
