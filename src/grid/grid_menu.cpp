#include "grid/grid_menu.h"

#include "common/input_box.h"
#include "common/messages.h"
#include "common/windows.h"
#include "grid/column_chooser.h"
#include "grid/find_window.h"
#include "platform/text/number.h"
#include "platform/ui/input.h"

#include <cmath>

namespace {

constexpr QColor separatorColor(0, 255, 0);
constexpr char toolsName[] = "gridTools";

struct NumberQuestion {
    const char* prompt;
    const char* title;
    int least;
    int most;
    bool takesZero; // which stands for the designed value
};

constexpr NumberQuestion rowHeightQuestion{"변경할 그리드의 줄높이를 입력하세요.(입력범위: 8~300, 0:기본값)",
                                           "그리드의 줄높이 변경", 8, 300, true};
constexpr NumberQuestion fontSizeQuestion{"변경할 글자의 크기를 입력하세요.(입력범위: 8~60, 0:기본값)",
                                          "그리드내 글자크기 변경", 8, 60, true};
constexpr NumberQuestion rowHeaderQuestion{"변경할 그리드의 줄번호 넓이를 입력하세요.(입력범위: 1~9)",
                                           "그리드 줄번호 넓이 변경", 1, 9, false};

// Nothing when the user cancels or keeps the present value.
std::optional<double> askNewNumber(const NumberQuestion& question, int present) {
    while (true) {
        const QString answer = askText(question.prompt, question.title, QString::number(present));
        if (answer.isEmpty())
            return std::nullopt;
        const double number = text::leadingNumber(answer);
        if ((number >= question.least && number <= question.most) || (number == 0 && question.takesZero))
            return number == present ? std::nullopt : std::optional(number);
    }
}

std::optional<int> askSeparatorInterval() {
    QString answer = "5";
    while (true) {
        answer = askText("몇줄마다 구분선을 표시하시겠습니까?\n\n가능범위: 2 ~ 10000", {}, answer);
        if (answer.isEmpty())
            return std::nullopt;
        const std::optional<double> number = text::parseNumber(answer);
        if (!number)
            MsgInfo("입력값이 숫자가 아닙니다. 다시 입력해 주십시요.");
        else if (const double rows = std::nearbyint(*number); rows >= 2 && rows <= 10000)
            return static_cast<int>(rows);
        else
            MsgInfo("입력값이 범위를 벗어났습니다. 다시 입력해 주십시요.");
    }
}

void showShortcutList(Sheet& sheet) {
    MsgInfo(" - Ctrl + H : 단축키 목록보기\n\n - Ctrl + F : 찾기\n\n - Ctrl + E : 행숨김\n\n"
            " - Ctrl + W : 행숨김 취소(아래/위행)",
            "시트내 단축키 목록");
    sheet.setFocus();
}

class GridMenu {
public:
    GridMenu(ui::Window& window, Sheet& sheet, const GridMenuOptions& options)
        : m_window(window), m_sheet(sheet), m_options(options), m_sheets{&sheet} {
        if (options.secondSheet)
            m_sheets.push_back(options.secondSheet);
    }

    void show() {
        switch (ShowPopupMenu(&m_window, items())) {
        case RowHeight:
            return changeSize("RowHeight", rowHeightQuestion, int(m_sheet.defaultRowHeight()), setGridRowHeight);
        case FontSize:
            return changeSize("FontSize", fontSizeQuestion, text::toInt(m_sheet.cellStyle(1, 1).fontSize),
                              setGridFontSize);
        case ResetLayout:
            return resetLayout();
        case ReportColumns:
            return chooseReportColumns();
        case ShortcutList:
            return showShortcutList(m_sheet);
        case HideSubtotals:
            return hideSubtotals();
        case SubtotalsOnly:
            return toggleSubtotalsOnly();
        case Separators:
            return paintSeparators();
        case RowHeaderWidth:
            return changeRowHeaderWidth();
        default:
            return;
        }
    }

private:
    enum Command {
        CloseMenu,
        RowHeight,
        FontSize,
        ResetLayout,
        ReportColumns,
        ShortcutList,
        HideSubtotals,
        SubtotalsOnly,
        Separators,
        RowHeaderWidth,
    };

    QList<PopupItem> items() const {
        const PopupItem line;
        QList<PopupItem> items{{Separators, "구분선 표시"}};
        if (m_sheet.showsRowHeaders())
            items.append({RowHeaderWidth, "그리드 줄번호 넓이 변경"});
        items += {line, {RowHeight, "그리드 【줄높이】변경"}, {FontSize, "【글자크기】       변경"}};
        items += {line, {ResetLayout, "폼 및 그리드 설정【초기화】"}};
        if (m_options.reportColumnsItem)
            items += {line, {ReportColumns, "【보고서】용 칼럼 설정"}};
        if (m_options.reportColumnsItem && m_options.shortcutListItem)
            items += {line, {ShortcutList, "시트내 【단축키】 목록"}};
        if (m_options.subtotalItems)
            items += {line, {HideSubtotals, "【소계】숨김/보기"}, {SubtotalsOnly, "【소계만】보기/해제"}};
        items += {line, {CloseMenu, "메    뉴      닫    기"}};
        return items;
    }

    void changeSize(const QString& key, const NumberQuestion& question, int present, void (*apply)(Sheet&, double)) {
        const std::optional<double> points = askNewNumber(question, present);
        if (!points)
            return;
        for (Sheet* sheet : m_sheets) {
            if (*points != 0)
                apply(*sheet, *points);
            SaveSpreadIni_Gn(m_window, *sheet, key, text::numberText(*points), m_options.suffix);
        }
    }

    void resetLayout() {
        if (!MsgYesNo("해당폼의 폼의 위치 및 크기, 그리드의 각 칸의 넓이\n\n"
                      ", 줄높이, 글자크기등이 모두 초기화 됩니다.\n\n초기화 하시겠습니까?"))
            return;
        if (DelFormIni(m_window, m_options.suffix))
            MsgInfo("초기화를 완료하였습니다.\n\n현재창을 닫고 다시 열어 주셔야 초기화된 형태가 제대로 보여집니다.");
    }

    void chooseReportColumns() {
        auto& chooser = ui::window<FrmSprRPTCol>();
        chooser.SetParam(m_window, m_sheet, FrmSprRPTCol::Mode::ReportColumns);
        chooser.showModal(&m_window);
    }

    bool showsSubtotals() const {
        for (int row = 1; row <= m_sheet.rowCount(); ++row) {
            if (m_sheet.rowKind(row) == RowKind::Subtotal && !m_sheet.isRowHidden(row))
                return true;
        }
        return false;
    }

    void hideSubtotals() {
        const bool hides = !m_options.togglesSubtotals || showsSubtotals();
        hideRows([hides](RowKind kind, bool hidden) { return kind == RowKind::Subtotal ? hides : hidden; });
    }

    void toggleSubtotalsOnly() {
        hideRows([](RowKind kind, bool hidden) {
            return kind != RowKind::Subtotal && kind != RowKind::GrandTotal && !hidden;
        });
    }

    void hideRows(const std::function<bool(RowKind kind, bool hidden)>& isToBeHidden) {
        for (Sheet* sheet : m_sheets) {
            for (int row = 1; row <= sheet->rowCount(); ++row)
                sheet->setRowHidden(row, isToBeHidden(sheet->rowKind(row), sheet->isRowHidden(row)));
            sheet->setActiveCell(1, 1);
        }
    }

    void paintSeparators() {
        const std::optional<int> interval = askSeparatorInterval();
        if (!interval)
            return;
        for (Sheet* sheet : m_sheets) {
            for (int row = 1; row <= sheet->rowCount(); ++row) {
                if (row % *interval == 0)
                    sheet->formatRow(row, {.back = separatorColor});
                else if (sheet->rowFormat(row).back == separatorColor)
                    sheet->formatRow(row, {.back = Qt::white});
            }
        }
    }

    void changeRowHeaderWidth() {
        if (const std::optional<double> width = askNewNumber(rowHeaderQuestion, int(m_sheet.columnWidth(0)))) {
            for (Sheet* sheet : m_sheets)
                sheet->setColumnWidth(0, *width);
        }
    }

    ui::Window& m_window;
    Sheet& m_sheet;
    const GridMenuOptions& m_options;
    std::vector<Sheet*> m_sheets;
};

class ShortcutFilter : public QObject {
public:
    explicit ShortcutFilter(Sheet& sheet) : QObject(&sheet), m_sheet(sheet) { sheet.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::KeyPress &&
               SpreadShortcutKey(m_sheet, ui::keyOf(*static_cast<QKeyEvent*>(event)));
    }

private:
    Sheet& m_sheet;
};

} // namespace

void addGridTools(ui::Window& window, Sheet& sheet, const GridMenuOptions& options) {
    rememberLayout(window, {.suffix = options.suffix});

    delete sheet.findChild<QObject*>(toolsName, Qt::FindDirectChildrenOnly);
    auto* tools = new ShortcutFilter(sheet);
    tools->setObjectName(toolsName);
    QObject::connect(&sheet, &Sheet::menuRequested, tools,
                     [&window, &sheet, options] { ShowSpreadPopupMenu(window, sheet, options); });
}

void ShowSpreadPopupMenu(ui::Window& window, Sheet& sheet, const GridMenuOptions& options) {
    GridMenu(window, sheet, options).show();
}

bool SpreadShortcutKey(Sheet& sheet, QKeyCombination key) {
    if (key.keyboardModifiers() != Qt::ControlModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_F:
        ShowFindInSpread(sheet);
        return true;
    case Qt::Key_E:
        sheet.setRowHidden(sheet.activeRow(), true);
        return true;
    case Qt::Key_W:
        sheet.setRowHidden(sheet.activeRow() - 1, false);
        sheet.setRowHidden(sheet.activeRow() + 1, false);
        return true;
    case Qt::Key_H:
        showShortcutList(sheet);
        return true;
    default:
        return false;
    }
}
