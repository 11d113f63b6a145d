/*
 * Lets the user set the paper, its sizes and margins, and the text for each of eight boxes around
 * sample bars. Picking a paper fills the size fields, and each change to a box decides anew which
 * boxes can be used. What stands in the fields and boxes is written only by save(); until then
 * LoadSettings can bring the stored values back. The boxes are turned into the stored names and
 * layout, and back, by FieldBoxes.
 */
#include "masterdata/labels/sheet_setup_window.h"

#include "controls/form_style.h"
#include "grid/print/printer_chooser.h"
#include "masterdata/labels/label.h"
#include "platform/print/code128.h"
#include "platform/print/print_system.h"
#include "platform/settings/store.h"
#include "platform/text/number.h"
#include "platform/ui/theme.h"

#include <QPainter>

using namespace ui;

namespace {

constexpr char skipSpecKey[] = "규격인쇄안함";

const QString marginHelp = "\n"
                           "  * 위쪽여백 : 위로 이동   → 현재보다 작은값\n"
                           "               아래로 이동 → 현재보다 큰값\n"
                           "\n"
                           "  * 왼쪽여백 : 좌로 이동   → 현재보다 작은값\n"
                           "               우로 이동   → 현재보다 큰값\n"
                           "\n"
                           "  * 마이너스(-)와 소수점도 설정가능";

// Each character of the encoded pattern is one module, drawn 2 pixels wide and black for a 1, so
// the picture's width follows from the length of the pattern.
QLabel* sampleBars() {
    constexpr int module = 2;
    const QString pattern = EncodeCode128("12345678");
    QPixmap bars(module * static_cast<int>(pattern.size()), 56);
    bars.fill(Qt::white);
    QPainter painter(&bars);
    for (int i = 0; i < pattern.size(); ++i)
        painter.fillRect(module * i, 0, module, bars.height(), pattern[i] == u'1' ? Qt::black : Qt::white);
    // Painting must be over before the pixmap is handed to the label.
    painter.end();

    auto* picture = new QLabel;
    picture->setPixmap(bars);
    return picture;
}

} // namespace

frmBarCodePrintSet::frmBarCodePrintSet() : Window("frmBarCodePrintSet", "바코드 인쇄 설정") {
    cmbPaperList->AutoShowItem = false;
    for (const SheetFormat& format : sheetFormats())
        cmbPaperList->AddItem(format.name, QString::number(cmbPaperList->count()));
    QLabel* lblInfo = hint(marginHelp);
    lblInfo->setObjectName("lblInfo");
    lblInfo->setFont(fixedFont(9));
    lblPrinter->setTextFormat(Qt::PlainText);

    QPushButton* btnSave = makeButton("btnSave", "저장 F2", [this] { save(); });
    bindKey(Qt::Key_F2, btnSave);
    setBody(Column{
        Row{"용지선택 :", grow(cmbPaperList)},
        Row{Column{
                Group(" 라벨설정  (단위 : mm)", Form{{"폭   :", m_measures[0], "길이 :", m_measures[1]},
                                                     {"가로간격 :", m_measures[2], "세로간격 :", m_measures[3]},
                                                     {"단수 :", m_measures[4], "칸수 :", m_measures[5]}}),
                Group(" 여백설정  (단위 : mm)", Column{Form{{"위 :", m_margins[0], "좌 :", m_margins[1]}}, lblInfo})},
            Column{grow(makeLabelPicture()), Group(" 기타설정 ", Row{chkNormSkip, chkFontZoom, Stretch{}})}},
        Row{makeButton("btnPrnterSetup", "프린터선택(&P)", [this] { choosePrinter(); }), grow(lblPrinter), btnSave,
            makeCloseButton("btnClose", "닫기 &C")},
    });

    on(cmbPaperList, &HCCombo::Click, [this] { showFormat(); });
    // Ticking empties the right-hand boxes, so their names are no longer on screen; unticking
    // therefore reloads them from the settings, along with the other stored values. The clicked
    // signal is not sent by setChecked, so restoring the tick in onLoad does not run this.
    on(chkFontZoom, &QCheckBox::clicked, [this](bool large) { large ? enableBoxes() : LoadSettings(); });
}

HCText* frmBarCodePrintSet::makeField(int index) {
    auto* box = make<HCText>(QString("txtField_%1").arg(index), field::latin());
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(80);
    return box;
}

// Boxes are numbered as in FieldBoxes, two to a row, with rows 0 and 1 placed above the bars and
// rows 2 and 3 below.
Item frmBarCodePrintSet::makeLabelPicture() {
    for (int box = 0; box < FieldBoxes::count; ++box) {
        // The blank choice must stay first, because SetNoteText falls back to index 0.
        cmbNote[box] = make<HCCombo>(QString("cmbNote_%1").arg(box), QStringList{" ", "상품명", "바코드", "금액"});
        cmbNote[box]->AutoShowItem = false;
        on(cmbNote[box], &HCCombo::Click, [this] { enableBoxes(); });
    }
    const auto line = [this](int row) { return Row{grow(cmbNote[2 * row]), grow(cmbNote[2 * row + 1])}; };
    QWidget* picBase = card(Column{Stretch{}, line(0), line(1), sampleBars(), line(2), line(3), Stretch{}});
    picBase->setObjectName("picBase");
    return picBase;
}

void frmBarCodePrintSet::onLoad() {
    InitFormStyle(this);
    // Set before LoadSettings, which ends in enableBoxes and there depends on this tick.
    chkFontZoom->setChecked(largeLabelText.read());
    DispDestPrinter();
    LoadSettings();
    const int chosen = cmbPaperList->FindItemData(chosenSheetFormat());
    // A stored number that no paper has selects the user's own format.
    cmbPaperList->setListIndex(chosen < 0 ? customSheetFormat : chosen);
}

bool frmBarCodePrintSet::isCustomFormat() const {
    return cmbPaperList->ListIndex() == customSheetFormat;
}

void frmBarCodePrintSet::showFormat() {
    const SheetFormat& format = sheetFormats()[cmbPaperList->ItemData()];
    for (size_t i = 0; i < m_measures.size(); ++i) {
        m_measures[i]->setText(text::numberText(format.*customMeasures[i].member));
        // The sizes of a built-in paper are shown but cannot be edited.
        m_measures[i]->setEnabled(isCustomFormat());
    }
    chkFontZoom->setHidden(isCustomFormat());
    // Must follow the loop above: the user's own entry in the list has only a name, so the loop
    // has just filled its sizes with 0.
    if (isCustomFormat())
        LoadSettings();
}

void frmBarCodePrintSet::LoadSettings() {
    // For a built-in paper the size fields are left as they are, since its sizes come from the
    // list and not from the settings.
    if (isCustomFormat()) {
        for (size_t i = 0; i < m_measures.size(); ++i)
            m_measures[i]->setText(text::numberText(readSheetMeasure(customMeasures[i].key)));
    }
    // Shows the margins alone, not added to the paper's own top and left.
    for (size_t i = 0; i < m_margins.size(); ++i)
        m_margins[i]->setText(text::numberText(readSheetMeasure(sheetMargins[i].key)));
    chkNormSkip->setChecked(settings::shared().readInt(labelSettingsSection, skipSpecKey) == 1);

    // The standard label starts at box 2, for example: product name in box 2, price in box 3,
    // barcode in box 4, and the others blank.
    const FieldBoxes boxes = FieldBoxes::of(ReadLabelFields());
    for (int box = 0; box < FieldBoxes::count; ++box)
        SetNoteText(box, boxes.names[box]);
    enableBoxes();
}

// A name that the box does not offer leaves it blank.
void frmBarCodePrintSet::SetNoteText(int box, const QString& name) {
    // Without this, setting a box could run enableBoxes through its Click handler, which sets
    // boxes itself and would judge a half-filled picture.
    const QSignalBlocker silence(cmbNote[box]);
    cmbNote[box]->setListIndex(std::max(cmbNote[box]->findText(name), 0));
}

FieldBoxes frmBarCodePrintSet::chosenBoxes() const {
    FieldBoxes boxes;
    // Trimming turns the blank choice, a single space, into the empty text by which FieldBoxes
    // knows an unused place.
    for (int box = 0; box < FieldBoxes::count; ++box)
        boxes.names[box] = cmbNote[box]->Text().trimmed();
    return boxes;
}

// Large text leaves room for one field in a line.
void frmBarCodePrintSet::enableBoxes() {
    const bool large = chkFontZoom->isChecked();
    // The right-hand boxes are emptied before the choices are read, so with large text only the
    // left box decides whether a row is in use.
    for (int row = 0; large && row < FieldBoxes::rowCount; ++row)
        SetNoteText(2 * row + 1, {});

    const FieldBoxes boxes = chosenBoxes();
    for (int row = 0; row < FieldBoxes::rowCount; ++row) {
        // Blanking a row can open others: with text in rows 0 and 1, row 2 is closed until row 0
        // is emptied.
        cmbNote[2 * row]->setEnabled(boxes.canUse(row));
        cmbNote[2 * row + 1]->setEnabled(boxes.canUse(row) && !large);
    }
}

void frmBarCodePrintSet::DispDestPrinter() {
    const QString saved = documentPrinter(PrnKind::BarcodeLabel).trimmed();
    // With no printer saved for labels, the system's default printer is shown.
    lblPrinter->setText("프린터: " + (saved.isEmpty() ? printSystem().defaultPrinter() : saved));
}

void frmBarCodePrintSet::choosePrinter() {
    chooseDocumentPrinter(PrnKind::BarcodeLabel, this);
    // Reads the saved name again, so the line shows what is now in force.
    DispDestPrinter();
}

void frmBarCodePrintSet::save() {
    const settings::Store store = settings::shared();
    largeLabelText.write(chkFontZoom->isChecked());
    store.write(labelSettingsSection, skipSpecKey, chkNormSkip->isChecked());
    saveChosenSheetFormat(cmbPaperList->ItemData());
    // Sizes are written only for the user's own format; otherwise saving a built-in paper would
    // replace them with that paper's sizes.
    if (isCustomFormat()) {
        for (size_t i = 0; i < m_measures.size(); ++i)
            store.write(labelSettingsSection, customMeasures[i].key, m_measures[i]->Text());
    }
    // Stored as typed; the text is turned into a number only when readSheetMeasure reads it.
    for (size_t i = 0; i < m_margins.size(); ++i)
        store.write(labelSettingsSection, sheetMargins[i].key, m_margins[i]->Text());
    // The layout is not chosen anywhere but follows from the filled rows: text in box 4 alone is
    // saved as one line below, with that text as the first name.
    saveLabelFields(chosenBoxes().fields());
    close();
}
