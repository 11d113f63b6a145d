#include "controls/text_box.h"

#include "common/byte_text.h"
#include "common/checks.h"
#include "common/field_values.h"
#include "common/focus.h"
#include "common/input_mode.h"
#include "common/messages.h"
#include "platform/text/cp949.h"
#include "platform/text/number.h"
#include "platform/ui/input.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace {

constexpr QColor disabledColor{224, 224, 224};

double numberLimit(const TextFormat& format) {
    return format.MaxLength > 0 ? std::min(std::pow(10.0, format.MaxLength), text::entryLimit) : text::entryLimit;
}

// Sees each change before it is announced, so that nobody hears of a text that is not yet formatted.
class LiveFormat : public QValidator {
public:
    explicit LiveFormat(HCText* box) : QValidator(box), m_box(*box), m_format(box->format()) {}

    State validate(QString& text, int& caret) const override {
        text = text::untilNul(text);
        const bool isEnteredNumber = m_format.AcceptType == InputType::Number && m_box.isModified();
        if (isEnteredNumber && std::abs(ToNumber(text)) >= numberLimit(m_format))
            return Invalid; // the key or the paste is taken back
        if (m_format.isAmount())
            formatTypedAmount(text, caret, m_format.DecPlace);
        return Acceptable;
    }

private:
    const HCText& m_box;
    const TextFormat& m_format;
};

bool isCharacter(const QKeyEvent& event) {
    return !event.text().isEmpty() && event.text().front().isPrint() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// A field that filters its keys has no cutting and no undoing, and one for letters no clipboard at all.
bool isRefusedCommand(const QKeyEvent& event, InputType type) {
    if (type == InputType::Any || event.modifiers() != Qt::ControlModifier)
        return false;
    const bool usesClipboard = event.key() == Qt::Key_C || event.key() == Qt::Key_V;
    return event.key() == Qt::Key_X || event.key() == Qt::Key_Z || (usesClipboard && type == InputType::Letters);
}

} // namespace

HCText::HCText(const TextFormat& format) : m_format(format) {
    setValidator(new LiveFormat(this));
    if (format.password)
        setEchoMode(Password);
    if (format.AcceptType == InputType::Number)
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    updateInputHints();
    reset();

    QPalette colors;
    colors.setColor(QPalette::Disabled, QPalette::Base, disabledColor);
    setPalette(colors);

    connect(this, &QLineEdit::textChanged, this, [this] {
        m_changed = true;
        m_finished = false;
        emit Change();
    });
    connect(this, &QLineEdit::inputRejected, this, &QApplication::beep);
    SelectAllOnFocus(this);
    applyFocusEffectTo(this);
    ui::onFocusIn(this, [this] { enter(); });
    ui::onValidate(this, [this] {
        // What is no time is refused as typed, and the box keeps it; what an empty one means is its window's.
        if (QString time = text().trimmed();
            AcceptType() == InputType::Time && !time.isEmpty() && !CheckTimeText(time, "(00:00~23:59)"))
            return false;
        finish();
        return true;
    });
    ui::onFocusOut(this, [this] { // a move made by code asks no validator
        if (isVisible())
            finish();
    });
}

QString HCText::Text() const {
    const auto amount = m_format.isAmount() ? text::parseNumber(text()) : std::nullopt;
    return amount ? amountText(*amount, m_format.DecPlace).remove(',') : text();
}

void HCText::setText(const QString& text) {
    const auto amount = m_format.isAmount() ? text::parseNumber(text) : std::nullopt;
    QLineEdit::setText(amount ? amountText(*amount, m_format.DecPlace) : text);
}

double HCText::value() const {
    return ToNumber(Text());
}

void HCText::setValue(double value) {
    setText(text::numberText(value));
}

void HCText::reset() {
    setText(AcceptType() == InputType::Number ? "0" : "");
}

void HCText::setAcceptType(InputType type) {
    m_format.AcceptType = type;
    updateInputHints();
}

void HCText::setDecPlace(int decimals) {
    if (decimals < 0)
        MsgPlain("음수는 설정할 수 없습니다.");
    m_format.DecPlace = std::max(0, decimals);
}

void HCText::setShowSeparate(bool separate) {
    const QString plain = Text();
    m_format.ShowSeparate = separate;
    setText(plain);
}

void HCText::setIMEMode(ImeMode mode) {
    m_format.IMEMode = mode;
    m_typedKorean.reset();
    updateInputHints();
}

void HCText::updateInputHints() {
    Qt::InputMethodHints hints = inputMethodHints();
    hints.setFlag(Qt::ImhLatinOnly, m_format.IMEMode == ImeMode::Off || AcceptType() != InputType::Any);
    setInputMethodHints(hints);
    SetHanMode(m_format.IMEMode != ImeMode::Latin, this);
}

void HCText::setEdge(const Edge& edge) {
    m_edge = edge;
    setFrame(false);
    const int inset = edge.EdgeWidth + edge.TopMagin;
    setTextMargins(edge.EdgeWidth + 4, inset, edge.EdgeWidth + 4, inset);
}

void HCText::enter() {
    m_changed = false;
    m_finished = false;
    if (m_typedKorean)
        SetHanMode(*m_typedKorean, this);
}

void HCText::finish() {
    if (std::exchange(m_finished, true))
        return;

    const QString finished = finishedText(text(), AcceptType());
    if (finished != text())
        setText(finished);
    m_finished = true;
    if (AcceptType() != InputType::Number && isTooLong()) {
        MsgInfo(QString("최대 입력 길이를 초과하였습니다. 입력된 자료는 길이에 맞게 자동으로 짤립니다.\r\n\r\n"
                        "현재 입력된 길이는 %1 이며, 최대입력 길이는 %2 입니다.\r\n(한글은 한 글자당 길이가 2입니다.)")
                    .arg(LenHan(text()))
                    .arg(m_format.MaxLength),
                "입력길이 초과");
        cutToLimit();
        m_finished = true;
    }
}

void HCText::keyPressEvent(QKeyEvent* event) {
    if (ui::isEnter(*event))
        return pressEnter();
    if (AutoTab && EnterToTab(*event))
        return;

    const QString before = text();
    edit(*event);
    if (text() != before)
        cutToLimit();
}

void HCText::pressEnter() {
    emit returnPressed();
    if (AutoTab)
        moveOnFrom(this);
}

void HCText::edit(QKeyEvent& event) {
    if (isRefusedCommand(event, AcceptType()))
        return QApplication::beep();
    if (protectsPunctuation(event))
        return;
    if (AcceptType() == InputType::Telephone && event.matches(QKeySequence::Paste))
        return pasteTelephoneNumber();
    if (!isCharacter(event) || isReadOnly())
        return QLineEdit::keyPressEvent(&event);

    if (event.text() == "." && m_format.DecPlace > 0)
        setCursorPosition(int(text().indexOf('.')) + 1);
    if (event.text().front().isLetter())
        m_typedKorean = event.text().front().script() == QChar::Script_Hangul;
    if (const QString typed = admitted(event.text()); !typed.isEmpty()) {
        QKeyEvent converted(event.type(), event.key(), event.modifiers(), typed);
        QLineEdit::keyPressEvent(&converted);
    }
}

// The decimal point cannot be erased, and erasing a thousands separator erases the digit beyond it.
bool HCText::protectsPunctuation(const QKeyEvent& event) {
    const bool backwards = event.key() == Qt::Key_Backspace;
    if (AcceptType() != InputType::Number || hasSelectedText() || !(backwards || event.key() == Qt::Key_Delete))
        return false;

    const int position = cursorPosition() - (backwards ? 1 : 0);
    const QString erased = position < 0 ? QString() : text().mid(position, 1);
    if (erased == "," && m_format.ShowSeparate)
        cursorForward(false, backwards ? -1 : 1);
    return erased == "." && m_format.DecPlace > 0;
}

void HCText::pasteTelephoneNumber() {
    const QString number = FormatTelNo(QApplication::clipboard()->text());
    if (!isReadOnly() && text::isDigits(QString(number).remove('-')))
        insert(number);
    else
        QApplication::beep();
}

void HCText::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->preeditString().isEmpty())
        m_typedKorean = true;

    const bool composes = AcceptType() == InputType::Any;
    QInputMethodEvent filtered =
        composes ? QInputMethodEvent(event->preeditString(), event->attributes()) : QInputMethodEvent();
    filtered.setCommitString(admitted(event->commitString()), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    if (!filtered.commitString().isEmpty())
        cutToLimit();
}

QString HCText::admitted(const QString& typed) const {
    if (!std::ranges::all_of(typed, [this](QChar character) { return m_format.accepts(character); })) {
        QApplication::beep();
        return {};
    }
    switch (m_format.ConvertCase) {
    case LetterCase::Upper:
        return typed.toUpper();
    case LetterCase::Lower:
        return typed.toLower();
    default:
        return typed;
    }
}

bool HCText::isTooLong() const {
    return m_format.MaxLength > 0 && LenHan(text()) > m_format.MaxLength;
}

void HCText::cutToLimit() {
    if (isTooLong())
        QLineEdit::setText(LeftHan(text(), m_format.MaxLength, CutHalf::Dropped));
}

void HCText::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit Click();
}

void HCText::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    emit DblClick();
}

void HCText::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!m_edge || m_edge->EdgeWidth == 0)
        return;

    QPainter painter(this);
    const int width = m_edge->EdgeWidth;
    painter.setClipRegion(QRegion(rect()) - rect().adjusted(width, width, -width, -width));
    painter.fillRect(rect(), hasFocus() ? m_edge->EdgeFocusColor.value_or(m_edge->EdgeColor) : m_edge->EdgeColor);
}
