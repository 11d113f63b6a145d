#include "controls/dates/date_box.h"

#include "common/checks.h"
#include "common/focus.h"
#include "common/messages.h"
#include "common/windows.h"
#include "controls/dates/calendar_window.h"
#include "controls/pictures.h"
#include "platform/system/clock.h"
#include "platform/text/date.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr char emptyMask[] = "____-__-__";
constexpr int frameWidth = 2;
constexpr int innerHeight = ui::fieldHeight - 2 * frameWidth;

// Exactly as wide as a date in its font.
class DateEntry : public QLineEdit {
public:
    DateEntry() {
        setInputMask("9999-99-99;_");
        setInputMethodHints(Qt::ImhDigitsOnly);
        setFrame(false);
        setAlignment(Qt::AlignCenter);
    }

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override {
        return {fontMetrics().horizontalAdvance("0000-00-00") + 14, std::max(innerHeight, fontMetrics().height())};
    }

protected:
    // The frame around the entry shows its focus.
    void focusInEvent(QFocusEvent* event) override {
        const int caret = cursorPosition();
        QLineEdit::focusInEvent(event);
        setCursorPosition(caret); // after a Tab, Qt moves it to the first blank place
        parentWidget()->update();
    }

    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        parentWidget()->update();
    }
};

} // namespace

hcDate::hcDate() : m_entry(new DateEntry) {
    QToolButton* calendarButton = makeButton("cmdCaln", "calendar", {innerHeight, innerHeight});
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(frameWidth, frameWidth, frameWidth, frameWidth);
    row->setSpacing(0);
    row->addWidget(m_entry);
    row->addWidget(calendarButton);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusProxy(m_entry);

    connect(m_entry, &QLineEdit::textChanged, this, &hcDate::Change);
    connect(calendarButton, &QToolButton::clicked, this, &hcDate::openCalendar);
    applyFocusEffectTo(m_entry);
    ui::onKey(m_entry, [this](QKeyEvent& key) { return AutoTab ? EnterToTab(key) : ui::isEnter(key); });
    ui::onKey(m_entry, Qt::ALT | Qt::Key_Down, [this] { openCalendar(); });
    ui::onFocusIn(m_entry, [this] { enter(); });
    ui::onValidate(m_entry, [this] { return check(); });
}

QToolButton* hcDate::makeButton(const QString& name, const QString& pictureName, QSize size) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(picture(pictureName));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(size.width());
    button->setMinimumHeight(size.height());
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    return button;
}

void hcDate::addButtons(const QList<QToolButton*>& stacked) {
    auto* column = new QVBoxLayout;
    for (QToolButton* button : stacked)
        column->addWidget(button);
    static_cast<QBoxLayout*>(layout())->insertLayout(1, column);
}

QString hcDate::Text() const {
    return m_entry->displayText() == emptyMask ? QString() : m_entry->displayText();
}

void hcDate::setText(const QString& text) {
    setDate(recognizeDate(text));
}

QDate hcDate::date() const {
    return text::parseDate(Text());
}

void hcDate::setDate(QDate date) {
    if (text::dateText(date) != Text())
        m_entry->setText(text::dateText(date));
    m_entry->setCursorPosition(0);
}

void hcDate::ToDay() {
    setDate(sys::today());
}

void hcDate::enter() {
    if (!AllowEmpty && !date().isValid())
        ToDay();
    m_entry->setCursorPosition(0);
}

bool hcDate::check() {
    if (date().isValid() || (AllowEmpty && Text().isEmpty()))
        return true;
    MsgInfo("날짜의 입력형식이 잘못 되었거나,          \r\n존재하지 않는 날짜입니다.", "날짜입력 확인");
    setFocus();
    enter();
    return false;
}

void hcDate::openCalendar() {
    auto& calendar = ui::window<FrmCalendar>();
    calendar.setText(Text());
    ShowPopupBelow(calendar, this, Across::Left);
    calendar.showModal(this);

    const QString picked = calendar.Text();
    const bool differs = picked.isEmpty() || picked != Text();
    setText(picked);
    setFocus();
    enter();
    if (differs)
        emit DateClick();
}

void hcDate::paintEvent(QPaintEvent*) {
    QStyleOptionFrame frame;
    frame.initFrom(m_entry);
    frame.rect = rect();
    frame.lineWidth = 1;
    QStylePainter(this).drawPrimitive(QStyle::PE_PanelLineEdit, frame);
}

HCDateAdv::HCDateAdv() {
    const auto dayButton = [this](const QString& name, const QString& picture, int days) {
        QToolButton* button = makeButton(name, picture, {18, innerHeight / 2});
        button->setIconSize({8, 8});
        button->setAutoRepeat(true);
        connect(button, &QToolButton::clicked, this, [this, days] { MoveDay(days); });
        return button;
    };
    addButtons({dayButton("cmdNextDay", "up", 1), dayButton("cmdPreviousDay", "down", -1)});
}

void HCDateAdv::MoveDay(int days) {
    if (Text().isEmpty())
        ToDay();
    else if (const QDate moved = date().addDays(days); moved.year() >= 1 && moved.year() <= 9999)
        setDate(moved);
}
