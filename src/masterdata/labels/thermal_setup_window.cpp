/*
 * Lays out the printer settings, loads them and writes them back. While the constructor builds the
 * body, makeField and makeTextGroup record each box and tick with its setting in m_fields and
 * m_ticks. onLoad and save walk these two lists, so a further number needs no more than a
 * makeField call in the layout. The port and the barcode type are combo boxes and are handled on
 * their own.
 */
#include "masterdata/labels/thermal_setup_window.h"

#include "common/choices.h"
#include "common/focus.h"
#include "controls/form_style.h"
#include "masterdata/labels/label.h"
#include "platform/settings/store.h"
#include "platform/text/number.h"
#include "platform/ui/input.h"

using namespace ui;

namespace {

constexpr int serialPorts = 9;

// Until it has been saved, printing places the barcode a little higher than this window proposes.
constexpr ThermalNumber proposedBarcodeY{thermal::barcodeY.key, 60};

const QStringList barcodeTypes{"128",   "128M",    "EAN128",  "25",   "25C",    "39",     "39C",  "93",
                               "EAN13", "EAN13+2", "EAN13+5", "EAN8", "EAN8+2", "EAN8+5", "CODA", "POST",
                               "UPCA",  "UPCA+2",  "UPCA+5",  "UPCE", "UPCE+2", "UPCE+5"};

} // namespace

FrmBarcodeSetup::FrmBarcodeSetup() : Window("FrmBarcodeSetup", "바코드 인쇄설정") {
    m_port->AddItem("LTP1");
    // LTP1 stands at position 0 and COMn at position n, so the list position is itself the stored
    // port number: COM3 is saved as 3. Another order would change the meaning of the stored
    // numbers.
    for (int number = 1; number <= serialPorts; ++number)
        m_port->AddItem(QString("COM%1").arg(number));
    m_barcodeType->addItems(barcodeTypes);
    m_port->AutoShowItem = m_barcodeType->AutoShowItem = false;

    QPushButton* btnSave = makeButton("btnSave", "저장 F2", [this] { save(); });
    bindKey(Qt::Key_F2, btnSave);
    setBody(Column{
        Row{"통신포트:", sized(m_port, 100), Stretch{}},
        Group("라벨설정(단위: mm)", Row{"폭:", makeField(0, thermal::width), "길이:", makeField(1, thermal::length),
                                        "간격:", makeField(2, thermal::gap), Stretch{}}),
        Group("바코드(단위:dot, 1mm = 8dots)",
              Row{"종류:", sized(m_barcodeType, 100), "X:", makeField(5, thermal::barcodeX),
                  "Y:", makeField(6, proposedBarcodeY), "바높이:", makeField(9, thermal::barcodeHeight), Stretch{}}),
        Grid(2,
             {makeTextGroup("상품명 인쇄좌표(dot)", 0, 3, thermal::name),
              makeTextGroup("규격 인쇄 좌표(dot)", 1, 7, thermal::spec),
              makeTextGroup("단가 인쇄좌표(dot)", 2, 14, thermal::price), makeColumnsGroup()},
             6),
        ButtonRow{btnSave, makeCloseButton()},
    });
}

HCText* FrmBarcodeSetup::makeField(int index, const ThermalNumber& setting) {
    auto* box = sized(make<HCText>(QString("htField_%1").arg(index), field::number()), 56);
    // The index serves for the control's name; loading and saving go by this pair.
    m_fields.emplace_back(box, setting);
    return box;
}

Item FrmBarcodeSetup::makeTextGroup(const QString& title, int index, int firstField, const ThermalText& text) {
    auto* tick = make<QCheckBox>(QString("chkPrn_%1").arg(index));
    tick->setAccessibleName(title);
    // Ticked to match the position panel, which starts enabled. If onLoad then clears the tick,
    // toggled fires and disables the panel. Had the tick started clear, clearing it again would
    // send no signal and the panel would stay enabled.
    tick->setChecked(true);
    onKey(tick, EnterToTab);
    m_ticks.emplace_back(tick, text.printed);

    QWidget* position = panel(Row{"X:", makeField(firstField, text.x), "Y:", makeField(firstField + 1, text.y)});
    connect(tick, &QCheckBox::toggled, position, &QWidget::setEnabled);
    return Group(title, Row{tick, position, Stretch{}});
}

Item FrmBarcodeSetup::makeColumnsGroup() {
    HCText* across = makeField(11, thermal::labelsAcross);
    HCText* pitch = makeField(10, thermal::columnPitch);
    // With one label across there is no second column, and printing does not use the pitch.
    on(across, &HCText::Change, [=] { pitch->setEnabled(across->value() > 1); });
    return Group("다단설정(라벨의 가로갯수)", Row{"단수:", across, "한단폭:", pitch, "mm", Stretch{}});
}

void FrmBarcodeSetup::onLoad() {
    InitFormStyle(this);
    m_port->setListIndex(thermal::port.read());
    CmbFindItem(m_barcodeType, thermal::barcodeType());
    for (const auto& [box, setting] : m_fields) {
        // The fallback counts only while nothing is stored under the key; a stored text is shown
        // as its leading number.
        const auto stored = settings::shared().find(labelSettingsSection, setting.key);
        box->setText(text::numberText(stored ? text::leadingNumber(*stored) : setting.fallback));
    }
    // The same test for 1 as in ThermalCommands::placeOf, so a tick shows what will be printed.
    for (const auto& [tick, setting] : m_ticks)
        tick->setChecked(setting.read() == 1);
}

void FrmBarcodeSetup::save() {
    const settings::Store store = settings::shared();
    // A stored value that its list does not offer stays until another is chosen.
    if (m_port->ListIndex() >= 0)
        store.write(labelSettingsSection, thermal::port.key, m_port->ListIndex());
    if (m_barcodeType->ListIndex() >= 0)
        thermal::saveBarcodeType(m_barcodeType->Text());
    // Disabled boxes are written too, so a text that is switched off keeps its position for later.
    for (const auto& [box, setting] : m_fields)
        store.write(labelSettingsSection, setting.key, box->Text());
    for (const auto& [tick, setting] : m_ticks)
        store.write(labelSettingsSection, setting.key, tick->isChecked());
    close();
}
