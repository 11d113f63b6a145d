/*
 * Builds two sample windows, one for the desktop controls and one for the touch screens, and ties
 * them and a number of ready-made dialogs to scene names. Both windows assemble their controls in
 * the constructor and hand the finished tree to setBody, so opening such a scene needs no further
 * input. Dialogs that need a text or a field list get it in a lambda instead. A suffix after a dot
 * in a scene name tells variants of one window apart.
 */
#include "gallery/scene.h"

#include "controls/combo_box.h"
#include "controls/dates/calendar_window.h"
#include "controls/dates/period_box.h"
#include "controls/dates/period_chooser.h"
#include "controls/find_box.h"
#include "controls/form_style.h"
#include "controls/pictures.h"
#include "controls/pos/image_button.h"
#include "controls/pos/keypads.h"
#include "controls/pos/message_box.h"
#include "controls/scratch_window.h"
#include "controls/search_fields_window.h"
#include "platform/ui/theme.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// The box is created without a parent, so the caller has to place it in a body, which the two
// windows below do through setBody.
HCText* textBox(const TextFormat& format, const QString& text) {
    auto* box = new HCText(format);
    box->setText(text);
    return box;
}

// Selects the first caption, so the list must not be empty; both callers pass two.
HCCombo* comboBox(const QStringList& captions) {
    auto* combo = new HCCombo(captions);
    combo->setListIndex(0);
    return combo;
}

// Every control and picture of the back office, side by side.
class Controls : public ui::Window {
public:
    // The filled controls are made first because they need calls after construction; plain ones
    // are created inline in the form.
    Controls() : Window("Controls", "입력 컨트롤") {
        auto* finder = new ucFindBox;
        finder->setText("한빛상회");
        finder->setCode("000127");
        // Today and the current month come from the clock, so these two fields look different from
        // one day or month to the next.
        auto* day = new HCDateAdv;
        day->ToDay();
        auto* term = new HCTerm;
        term->ThisMonth();
        HCText* disabled = textBox(field::text(), "000127");
        disabled->setEnabled(false);

        // Each inner brace is one form row of alternating captions and controls. The Stretch
        // beside a date takes up the spare width, so that the date control is not pulled wide.
        setBody(ui::Column{
            ui::Form{{ui::required("상호"), textBox(field::korean(40), "한빛상회"), "코드", disabled},
                     {"금액", textBox(field::amount(), "1234500"), "단가", textBox(field::amount(2), "980.5")},
                     {"전화번호", textBox(field::telephone(), "02-123-4567"), "시각", textBox(field::time(), "14:25")},
                     {"거래처", finder, "부가세", comboBox({"1 부가세포함", "2 부가세별도"})},
                     {"등록일", ui::Row{new hcDate, ui::Stretch{}}, "기준일", ui::Row{day, ui::Stretch{}}},
                     {"기간", ui::Row{term, ui::Stretch{}}}},
            buttons(), pictures()});
    }

protected:
    // Runs after the constructor, since a virtual call cannot reach this override earlier; the
    // controls to be styled therefore exist.
    void onLoad() override { InitFormStyle(this); }

private:
    // Shows how captions pair with pictures: labelPicture gets the same text as the button. The 17
    // captions fill two rows of six and one of five.
    ui::Item buttons() {
        QList<ui::Item> cells;
        // The list holds plain literals; each pass makes a QString, which both labelPicture and
        // the button then use.
        for (const QString label : {"조회", "추가", "수정", "삭제", "저장", "선택", "확인", "인쇄", "엑셀", "영수증",
                                    "문자", "팩스", "복사", "새로고침", "초기화", "도움말", "닫기"})
            cells << new QPushButton(labelPicture(label), label);
        return ui::Grid(6, cells);
    }

    // Looks each picture up by name, so a new picture appears here only once its name is added to
    // the list.
    static ui::Item pictures() {
        QList<ui::Item> cells;
        for (const char* name : {"program", "customers", "products", "purchase", "sale", "purchase_report",
                                 "sales_report", "stock", "graph", "year", "till", "exit", "stop"}) {
            auto* label = new QLabel;
            label->setPixmap(picture(name).pixmap(32));
            cells << label;
        }
        // Passing the number of cells as the grid size keeps them all in one row. The cast is
        // needed because QList counts in a wider type than int.
        return ui::card(ui::Grid(int(cells.size()), cells));
    }
};

// The same for the touch screens.
class PosControls : public PosWindow {
public:
    PosControls() : PosWindow("PosControls", "터치 화면 컨트롤") {
        auto* day = new hcDate;
        day->ToDay();
        auto* chosen = new QRadioButton("입금");
        chosen->setChecked(true);
        // Designated initialisers must follow the order in which the members are declared; members
        // left out, such as color here, keep their defaults.
        auto* disabled = new ImageButton({.label = "반품", .size = {116, 72}, .icon = picture("purchase")});
        disabled->setEnabled(false);

        // The row of image buttons shows the variations: text alone, a set colour with an icon, no
        // explicit size, and disabled.
        setBody(ui::Column{
            ui::Form{{ui::required("고객명"), textBox(field::korean(), "김민준")},
                     {"받은 금액", textBox(field::amount(), "50000")},
                     {"거래일", ui::Row{day, comboBox({"일시불", "3개월"})}},
                     {"구분", ui::Row{chosen, new QRadioButton("출금"), new QCheckBox("영수증 출력")}}},
            ui::Row{makeLabel("lblTotal", "합계 37,400", PosLabel::Large), ui::Stretch{},
                    makeLabel("lblAlert", "외상 잔액이 있습니다", PosLabel::Alert)},
            ui::Row{
                new ImageButton({.label = "결제\nF12", .size = {116, 72}}),
                new ImageButton({.label = "상품", .size = {116, 72}, .color = Qt::white, .icon = picture("products")}),
                new ImageButton({.label = "고객", .color = {187, 219, 232}, .icon = picture("customers")}), disabled},
            ui::ButtonRow{makeButton("btnSave", "저장 F2"), makeButton("btnDel", "삭제", {}, PosButton::Pink),
                          makeButton("btnPrint", "인쇄", {}, PosButton::Blue), makeCloseButton()}});
    }
};

const gallery::Scene controls("Controls", gallery::open<Controls>);
const gallery::Scene posControls("PosControls", gallery::open<PosControls>);
const gallery::Scene calendar("FrmCalendar", gallery::open<FrmCalendar>);
const gallery::Scene periodChooser("FrmEasyDate", gallery::open<FrmEasyDate>);
const gallery::Scene scratch("fTmpData", gallery::open<fTmpData>);
const gallery::Scene keypad("fPKeyPad", gallery::open<fPKeyPad>);
const gallery::Scene numberPad("FrmNumber", gallery::open<FrmNumber>);

const gallery::Scene posMessage("fPMsgBox", [] { PosMsgInfo("[고객명]은(는) 필수 입력 사항입니다."); });
const gallery::Scene posQuestion("fPMsgBox.question", [] {
    PosMsgYesNo("등록되지 않은 상품입니다.\r\n지금 등록하시겠습니까?", "상품 검색");
});

// Repeats the sentence three times to get a text much longer than in the two scenes above, with a
// stop icon and two buttons.
const gallery::Scene posLongMessage("fPMsgBox.long", [] {
    PosMsgBox({QString("카드사의 응답이 없습니다. 통신 상태를 확인한 뒤 다시 시도하세요. ").repeated(3), "카드 승인",
               ui::Icon::Stop, ui::Buttons::OkCancel});
});

// All five fields name the same column, p.code, so only their captions differ. Positions 0, 1 and
// 2 refer to fields already added, so the selection has to follow the AddFItem loop. The list is a
// local, which is why the window is shown before the lambda returns.
const gallery::Scene searchFields("FrmFindFldList", [] {
    SearchFields fields("FrmProd_sel");
    for (const char* caption : {"코드", "상품명", "바코드", "규격", "메모"})
        fields.AddFItem(caption, "p.code", SearchMode::Contains);
    for (const int position : {0, 1, 2})
        fields.SelDefFItem(position);
    auto& window = ui::window<FrmFindFldList>();
    window.SetFormMode(fields);
    window.showModal();
});

} // namespace
