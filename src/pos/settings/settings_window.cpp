/*
 * Lets the user edit the till's shortcut keys, POS number, ports and switches, and stores them
 * together. The constructor builds the boxes and records those for keys, ports and switches in
 * collections; onLoad() fills them from the stored values, and save() goes through the same
 * collections to write them back. Shortcut keys are not typed as text: previewKey() catches the
 * key press and showKey() keeps it. Nothing of this window is written before save(), so closing it
 * drops the changes.
 */
#include "pos/settings/settings_window.h"

#include "common/choices.h"
#include "controls/pos/keypads.h"
#include "core/options.h"
#include "platform/settings/store.h"
#include "platform/text/number.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"
#include "pos/devices/customer_display.h"
#include "pos/settings/device_windows.h"
#include "pos/settings/till_settings.h"

#include <QGridLayout>
#include <QKeyEvent>

using namespace ui;

namespace {

using enum PosFunction;
// Gives the place of each box and the number in its name, and is also the list by which keys are
// loaded and saved. A new function needs an entry here: std::array would silently fill a missing
// place with the enum value 0.
constexpr std::array<PosFunction, posFunctionCount> boxOrder{
    Price, Quantity, AddMember, AddProduct, CancelAll, Pay, CashIn,     CashOut,    EarlierSales,
    Hold,  Status,   Settings,  DeleteLine, Drawer,    End, BackOffice, EditProduct};

} // namespace

fPOption::fPOption() : PosWindow("fPOption", "♣환경설정♣") {
    const Item keys = Group("단축키설정", makeKeyBoxes());
    const Item others = Column{Group("Main설정", makePosNumber()), Group("기타설정", makeOtherSettings())};
    setBody(Column{Row{keys, others}, ButtonRow{sized(makeButton("cmdSave", "저장", [this] { save(); }), 130),
                                                sized(makeCloseButton("cmdEnd"), 130)}});
    // Starting here keeps a key pressed right after opening from replacing a shortcut.
    txtPosNo->setFocus(Qt::TabFocusReason);
}

Item fPOption::makeKeyBoxes() {
    auto* table = new QGridLayout;
    for (int i = 0; i < posFunctionCount; ++i) {
        auto* box = sized(make<HCText>(QString("htField%1").arg(i), TextFormat{.IMEMode = ImeMode::Off}), 96);
        box->setFont(fixedFont(12, true));
        box->setAlignment(Qt::AlignCenter);
        // Pasting from the menu would change the text without changing the key held in m_keys.
        box->setContextMenuPolicy(Qt::NoContextMenu);
        // Alt+C is a key like any other here, and must not reach the close button.
        onEvent(box, QEvent::ShortcutOverride, [](QEvent& event) {
            // Once this is accepted, Qt delivers the combination as an ordinary key press, which
            // previewKey() can record.
            event.accept();
            return true;
        });
        m_keyBoxes.insert(boxOrder[i], box);
        // Two pairs of caption and box to a row: i = 5 goes to row 2, with the caption in column 2
        // and the box in column 3.
        table->addWidget(caption(infoOf(boxOrder[i]).caption), i / 2, i % 2 * 2);
        table->addWidget(box, i / 2, i % 2 * 2 + 1);
    }
    QLabel* help = hint("단축키설정 방법\n커서가  TEXT필드에 있을때 원하시는 단축키를 눌러주시면 됩니다.");
    help->setFont(textFont(9));
    return Column{table, Stretch{}, help};
}

Item fPOption::makePosNumber() {
    // A text that the option refuses is replaced at once by the default, selected so that the next
    // digit overwrites it. The default itself has to be acceptable, as setting it can raise Change
    // again.
    on(txtPosNo, &HCText::Change, [this] {
        if (option::posNumber.valueOf(txtPosNo->Text()))
            return;
        txtPosNo->setText(option::posNumber.defaultText());
        txtPosNo->selectAll();
    });
    const auto stepButton = [this](const QString& name, const QString& sign, int step) {
        // Stops at both ends instead of wrapping round: at the greatest number, plus changes
        // nothing.
        const auto move = [this, step] {
            txtPosNo->setValue(std::clamp(qRound(txtPosNo->value()) + step, int(option::posNumber.least),
                                          int(option::posNumber.greatest)));
        };
        return sized(makeButton(name, sign, move, PosButton::Blue), 60);
    };
    return Row{caption("POS NO."), sized(txtPosNo, 70), stepButton("cmdMinus", "-", -1), stepButton("cmdPlus", "+", 1),
               Stretch{}};
}

Item fPOption::makeOtherSettings() {
    const auto details = [this](const QString& name, std::function<void()> open) {
        QLabel* note = hint("0일경우 사용 안함");
        note->setFont(textFont(9));
        return Row{note, Stretch{}, makeButton(name, "상세 설정", std::move(open), PosButton::Blue)};
    };
    // The braces after the captions hold the setting, the position of the default button and the
    // way it is stored. Other code depends on the order of the captions: carriesFloatOver() takes
    // a stored 0 as the first button, and MemberStrip::showMember() takes a true CUSTEL as the
    // ordinary telephone.
    return Form{
        {"한건삭제시 메세지", makeSwitch("opMsg", {"보임", "숨김"}, {"TRADE_DEL_MSG", 0})},
        {"마감시 이월 금액", makeSwitch("optEnd", {"이월함", "이월안함"}, {"이월금액", 1})},
        {"바코드 검색시 기본값", makeSwitch("optSearchMode", {"바코드", "상품명", "회원NO"}, {"검색필드", 0})},
        {"계산시 금전함 자동 열기", makeSwitch("optKum", {"사용함", "사용안함"}, {"금전함사용", 1, Switch::Truth})},
        {"회원 전화번호 선택", makeSwitch("optTel", {"전화번호", "폰 번호"}, {"CUSTEL", 0, Switch::Truth})},
        {"시리얼스캐너 comport 설정",
         Row{makePort("txtScanPort", option::scannerPort),
             grow(details("cmdScanOptions", [this] { ui::window<fPOption_Serial>().showModal(this); }))}},
        {"디스플레이 com port 설정",
         Row{makePort("txtDisPort", option::displayPort),
             grow(details("cmdDisOptions", [this] { ui::window<fPOption_Dis>().showModal(this); }))}},
        {"금전함 LPT 포트 설정", Row{makePort("txtDrawPort", option::drawerPort), Stretch{}}},
    };
}

Item fPOption::makeSwitch(const QString& name, const QStringList& captions, Switch choice) {
    Row row(Items{});
    for (const QString& text : captions) {
        choice.buttons << make<QRadioButton>(name + QString::number(choice.buttons.size()), text);
        row.add(sized(choice.buttons.last(), 102));
    }
    m_switches << choice;
    return panel(row.add(Stretch{})); // a panel of its own makes them a group
}

// Keeps the address of the option, which must therefore outlive the window.
HCText* fPOption::makePort(const QString& name, const NumberOption& port) {
    auto* box = sized(make<HCText>(name, field::number(1)), touchSize);
    offerKeyPad(box);
    m_ports.append({&port, box});
    return box;
}

void fPOption::onLoad() {
    LoadShortcutKeys();
    txtPosNo->setText(text::formatNumber(numberOption(option::posNumber), u"00"));
    for (const PortBox& port : std::as_const(m_ports))
        port.box->setValue(numberOption(*port.option));
    for (const Switch& choice : std::as_const(m_switches)) {
        // A truth value maps to the first button for true and the second for false. With a default
        // position of 1 the fallback is false, so a missing setting selects the second button.
        const int position = choice.storage == Switch::Position
                                 ? settings::own().readInt(tillSection, choice.setting, choice.defaultPosition)
                             : tillSwitch(choice.setting, choice.defaultPosition == 0) ? 0
                                                                                       : 1;
        // A stored position without a button, such as 5 for a pair, selects the default one.
        choice.buttons.value(position, choice.buttons[choice.defaultPosition])->setChecked(true);
    }
}

// Acts only while a key box has the focus. Tab and Backtab pass through to move on; other keys are
// consumed, so no character is typed into the box. A key without a code or a name clears the
// shortcut, and a modifier pressed alone changes nothing.
bool fPOption::previewKey(QKeyEvent& key) {
    const auto focused = std::find(m_keyBoxes.cbegin(), m_keyBoxes.cend(), focusWidget());
    if (focused == m_keyBoxes.cend() || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        return false;
    // The Shift of Shift+Tab must not wipe the box that is being left.
    if (const PosKey pressed = PosKey::of(key); !pressed.isModifier())
        showKey(focused.key(), pressed.code == 0 || GetKeyName(pressed).isEmpty() ? PosKey() : pressed);
    return true;
}

// Keeps the stored key and the shown name in step. Saving uses m_keys and never reads the text
// back.
void fPOption::showKey(PosFunction function, PosKey key) {
    m_keys[function] = key;
    m_keyBoxes[function]->setText(GetKeyName(key));
}

void fPOption::LoadShortcutKeys() {
    for (const PosFunction function : boxOrder)
        showKey(function, storedKey(function));
}

void fPOption::SaveShortcutKeys() const {
    for (const PosFunction function : boxOrder)
        storeKey(function, m_keys[function]);
}

void fPOption::save() {
    const settings::Store store = settings::own();
    SaveShortcutKeys();
    // Written with two digits, so 7 is stored as 07.
    store.write(tillSection, option::posNumber.code, text::formatNumber(txtPosNo->value(), u"00"));
    // An empty port box is stored as the default of its option.
    for (const PortBox& port : std::as_const(m_ports))
        store.write(tillSection, port.option->code,
                    port.box->Text().isEmpty() ? port.option->defaultText()
                                               : QString::number(qRound(port.box->value())));
    for (const Switch& choice : std::as_const(m_switches)) {
        const int position = GetSelOptionIdx(choice.buttons);
        if (choice.storage == Switch::Position)
            store.write(tillSection, choice.setting, position);
        else
            store.write(tillSection, choice.setting, position == 0 ? "True" : "False");
    }
    // Both work from the stored settings, so they must follow the writes above.
    ReadOptions();
    DisplayerInit(storedDisplaySetup());
    close();
}
