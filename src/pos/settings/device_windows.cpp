/*
 * Builds two small windows that edit device settings and store them on their own. The scanner
 * window makes a list from each entry of scannerLineChoices() and stores the chosen index through
 * that same entry. The display window checks its limited numbers, writes the settings, reads the
 * options again and then sets up the customer display anew.
 */
#include "pos/settings/device_windows.h"

#include "common/focus.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "controls/pos/message_box.h"
#include "core/options.h"
#include "platform/settings/store.h"
#include "platform/system/error.h"
#include "platform/text/number.h"
#include "pos/devices/customer_display.h"
#include "pos/devices/scanner.h"

#include <QKeyEvent>

using namespace ui;

namespace {

constexpr int buttonWidth = 160;
constexpr char displaySection[] = "Config";
constexpr char kindSetting[] = "DISPLAY_KIND";

} // namespace

// The boxes are matched to the choices by position alone. The form takes the first four as speed,
// data bits, parity and stop bits, so scannerLineChoices() must keep that order.
fPOption_Serial::fPOption_Serial() : PosWindow("fPOption_Serial", "♣시리얼설정♣") {
    for (const ScannerLineChoice& choice : scannerLineChoices()) {
        auto* list = make<HCCombo>(QString("Hccbo%1").arg(Hccbo.size()), choice.captions);
        list->AutoShowItem = false;
        list->setListIndex(choice.storedIndex());
        Hccbo << list;
    }
    QPushButton* cmdSave = makeButton("cmdSave", "저장", [this] { save(); });
    setBody(Column{Form{{"비트/초", Hccbo[0]}, {"데이타비트", Hccbo[1]}, {"패리티", Hccbo[2]}, {"정지비트", Hccbo[3]}},
                   Row{sized(cmdSave, buttonWidth), sized(makeCloseButton("cmdEnd", "닫기"), buttonWidth)}}
                .spacing(12));
}

bool fPOption_Serial::previewKey(QKeyEvent& key) {
    const bool saves = key.key() == Qt::Key_F2; // with any modifier
    if (saves)
        save();
    return saves;
}

void fPOption_Serial::save() {
    for (int i = 0; i < Hccbo.size(); ++i)
        scannerLineChoices()[i].storeIndex(Hccbo[i]->ListIndex());
    ShowFloatingNotice("설정되었습니다");
    close();
}

fPOption_Dis::fPOption_Dis() : PosWindow("fPOption_Dis", "♣Display 설정♣") {
    m_kind->addItems({"기본", "CDP-2532"});
    m_kind->setCurrentIndex(settings::own().readPosition(displaySection, kindSetting, m_kind->count()));

    QPushButton* btnSave =
        makeButton("btnSave", "저장 F2", [this] { trap("RecSave of Form fPOption_Dis", [this] { RecSave(); }); });
    bindKey(Qt::Key_F2, btnSave);
    setBody(Column{Form{{"가로 글자수", makeNumberBox(option::displayWidth.code, {"16", "32"}, &option::displayWidth)},
                        {"라 인 수", makeNumberBox(option::displayLines.code, {"1", "2"}, &option::displayLines)},
                        {"한글 Byte", makeNumberBox("DISPLAY_HAN_BYTE", {"1", "2"})},
                        {"Display 종류", m_kind}},
                   Row{sized(btnSave, buttonWidth), sized(makeCloseButton("btnCancel", "취소(&C)"), buttonWidth)}}
                .spacing(12));
}

// Any other number may be typed, as for a display of 20 characters. The last of the usual ones is the default.
QComboBox* fPOption_Dis::makeNumberBox(const QString& setting, const QStringList& usual, const NumberOption* option) {
    // The name comes from the number of boxes made so far, giving cmbDisplay0 to cmbDisplay2 in
    // the order of the form. The box for the kind has the fixed name cmbDisplay3, so a fourth
    // number box would clash with it.
    auto* box = make<QComboBox>(QString("cmbDisplay%1").arg(m_numbers.size()));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(usual);
    // A number that the session cannot use shows as the one that it uses instead.
    box->setCurrentText(option ? QString::number(numberOption(*option))
                               : settings::own().read(displaySection, setting, usual.last()));
    m_numbers.insert(setting, box);
    // Only boxes with an option are checked on saving; the bytes of a Korean character have none.
    if (option)
        m_limits.insert(setting, option);
    return box;
}

// Checks before it writes, so a refused number leaves the stored settings untouched and puts the
// focus in its box. The map is ordered by setting code, so with two bad numbers the first one
// reported need not be the upper one on screen.
void fPOption_Dis::RecSave() {
    for (const auto [setting, option] : m_limits.asKeyValueRange()) {
        if (QComboBox* box = m_numbers[setting]; !option->valueOf(box->currentText())) {
            PosMsgInfo(option->refusal());
            return SafeSetFocus(box);
        }
    }
    for (const auto [setting, box] : m_numbers.asKeyValueRange())
        settings::own().write(displaySection, setting, text::leadingInt(box->currentText()));
    settings::own().write(displaySection, kindSetting, m_kind->currentIndex());
    // The new values are already stored at this point. If this returns false, the window stays
    // open and the display is not set up again.
    if (!ReadOptions())
        return;
    DisplayerInit(storedDisplaySetup());
    ShowFloatingNotice(phrase::saved);
    close();
}
