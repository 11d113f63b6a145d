#include "controls/pos/keypads.h"

#include "common/field_values.h"
#include "common/windows.h"
#include "core/money.h"
#include "core/options.h"
#include "platform/text/number.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

#include <QApplication>

namespace {

constexpr QSize keySize{64, 56};

void sendKey(int key, const QString& text = {}) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        if (QWidget* focused = QApplication::focusWidget())
            QApplication::sendEvent(focused, &event);
    }
}

} // namespace

void offerKeyPad(HCText* field) {
    QObject::connect(field, &HCText::Click, field, [field] {
        if (field->isReadOnly() || GetOption("판매키패드", "1") != "0")
            return;
        auto& keypad = ui::window<fPKeyPad>();
        keypad.SetFormMode(field);
        ShowPopupBelow(keypad, field);
        keypad.showModal(field);
    });
}

KeyPadWindow::KeyPadWindow(const QString& name, const QString& title, Frame frame) : PosWindow(name, title, frame) {
    markAsPrompt();
}

void KeyPadWindow::setKeys(QPushButton* ownKey) {
    QPushButton* back = makeButton(
        "btnBack", "←", [this] { backspace(); }, PosButton::Blue);
    back->setFont(ui::textFont(17, true));
    const auto key = [this, back](const QString& caption) {
        QPushButton* button = makeButton("btnNumber" + caption, caption, [this, caption] { append(caption); });
        button->setFont(back->font());
        return button;
    };
    // clang-format off
    const QList<ui::Item> keys{key("1"), key("2"),  key("3"),   back,
                               key("4"), key("5"),  key("6"),   ownKey,
                               key("7"), key("8"),  key("9"),   makeCloseButton("btnCancle", "닫기"),
                               key("0"), key("00"), key("000"), key(".")};
    // clang-format on
    for (const ui::Item& each : keys) {
        each.widget()->setFixedSize(keySize);
        each.widget()->setFocusPolicy(Qt::NoFocus);
    }
    setBody(ui::Grid(4, keys));
}

fPKeyPad::fPKeyPad() : KeyPadWindow("fPKeyPad", "키패드", Frame::Plain) {
    const auto clear = [this] {
        if (m_field)
            m_field->clear();
    };
    setKeys(makeButton("btnClear", "지우기", clear, PosButton::Pink));
    bindKey(Qt::Key_Backspace, [this] { backspace(); });
    bindKey(Qt::Key_Delete, clear);
    bindKey(Qt::Key_Return, [this] { close(); });
}

void fPKeyPad::SetFormMode(HCText* field) {
    m_field = field;
    if (!field)
        return;
    m_fieldType = field->AcceptType();
    field->setAcceptType(InputType::Any);
}

void fPKeyPad::append(const QString& characters) {
    if (m_field)
        m_field->setText(m_field->Text() + characters);
}

void fPKeyPad::backspace() {
    if (m_field && !m_field->Text().isEmpty())
        m_field->setText(m_field->Text().chopped(1));
}

bool fPKeyPad::previewKey(QKeyEvent& key) {
    if (!text::isDigits(key.text()) && key.text() != ".")
        return false;
    append(key.text());
    return true;
}

void fPKeyPad::onClose() {
    if (!m_field)
        return;
    // Read before the field is a number again. Whatever follows a second point is dropped.
    const double value = ToNumber(m_field->Text().remove(','));
    m_field->setAcceptType(m_fieldType);
    if (m_fieldType == InputType::Number) {
        m_field->setDecPlace(g_nAmtDec);
        m_field->setText(moneyText(value));
    }
}

FrmNumber::FrmNumber() : KeyPadWindow("FrmNumber", "KEY PAD", Frame::Titled) {
    setWindowFlags(windowFlags() | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setKeys(makeButton(
        "btnOk", "확인", [] { sendKey(Qt::Key_Return); }, PosButton::Pink));
}

void FrmNumber::append(const QString& characters) {
    for (const QChar character : characters)
        sendKey(character.unicode(), character);
}

void FrmNumber::backspace() {
    sendKey(Qt::Key_Backspace);
}
