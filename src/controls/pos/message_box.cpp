#include "controls/pos/message_box.h"

#include "common/windows.h"
#include "controls/pictures.h"
#include "controls/pos/image_button.h"
#include "platform/system/program.h"
#include "platform/text/cp949.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

#include <QApplication>

#include <algorithm>

using ui::Answer;
using ui::Icon;

namespace {

constexpr char unawaitedProperty[] = "unawaited";
constexpr int iconSize = 44;
constexpr int narrowestText = 220;
constexpr int widestText = 760;

QIcon pictureOf(Icon icon) {
    switch (icon) {
    case Icon::None:
        return {};
    case Icon::Question:
        return picture("question");
    case Icon::Stop:
        return picture("stop");
    default:
        return picture("warning");
    }
}

// The font's own lines touch each other.
QString spacedLines(const QString& text) {
    QString lines = text::untilNul(text).toHtmlEscaped();
    lines.replace("\r\n", "<br>").replace('\r', "<br>").replace('\n', "<br>");
    return "<div style='white-space: pre-wrap; line-height: 135%'>" + lines + "</div>";
}

struct AnswerButton {
    Answer answer;
    const char* name;
    const char* label;
    QColor color;
};

constexpr QColor declining{206, 214, 224};

// In the order in which they stand; the first that is shown has the focus, whatever the message's default button.
constexpr AnswerButton allButtons[]{
    {Answer::Ok, "cmdMsg0", "확인", ui::color::accent},
    {Answer::Cancel, "cmdMsg1", "취소", declining},
    {Answer::Yes, "cmdMsg2", "예(&Y)", ui::color::accent},
    {Answer::No, "cmdMsg3", "아니오(&N)", declining},
};

void closeUnawaitedBox() {
    if (auto* box = ui::loaded<fPMsgBox>(); box && box->property(unawaitedProperty).toBool())
        box->close();
}

// Over the active window, or the screen's centre: without a window manager nothing else would move it from the corner.
fPMsgBox& placedBox(const ui::Message& message) {
    auto& box = ui::window<fPMsgBox>();
    box.SetFormMode(message);
    QWidget* active = QApplication::activeWindow();
    ShowPopupBelow(box, active && active != &box && active->isVisible() ? active : nullptr, Across::Centre,
                   Down::Centre);
    return box;
}

Answer present(const ui::Message& message) {
    closeUnawaitedBox();
    // A message that arrives while another is open, from a device say, waits in a standard box above it.
    if (ui::loaded<fPMsgBox>())
        return ui::showMessage({message.text, message.title, message.icon, message.buttons, message.defaultButton});

    auto& box = placedBox(message);
    box.showModal();
    return box.answer();
}

} // namespace

void PosMsgInfo(const QString& text, const QString& title) {
    PosMsgBox({text, title, Icon::Information});
}

void showPosInfo(const QString& text, const QString& title) {
    closeUnawaitedBox();
    if (ui::loaded<fPMsgBox>())
        return PosMsgInfo(text, title);
    auto& box = placedBox({text, title.isEmpty() ? g_sAppName : title, Icon::Information});
    box.setProperty(unawaitedProperty, true);
    box.open();
}

bool PosMsgYesNo(const QString& text, const QString& title, ui::DefaultButton defaultButton) {
    return PosMsgBox({text, title, Icon::Question, ui::Buttons::YesNo, defaultButton}) == Answer::Yes;
}

Answer PosMsgBox(ui::Message message) {
    message.presenter = present;
    return ui::showMessage(std::move(message));
}

fPMsgBox::fPMsgBox() : PosWindow("fPMsgBox", {}) {
    markAsPrompt();
    bindKey(Qt::Key_Escape, [] {});
}

void fPMsgBox::SetFormMode(const ui::Message& message) {
    setWindowTitle(message.title);

    QLabel* lblMsg = makeLabel("lblMsg", spacedLines(message.text));
    lblMsg->setTextFormat(Qt::RichText);
    lblMsg->setFont(ui::fixedFont(12, true));
    const int textWidth = lblMsg->sizeHint().width();
    lblMsg->setWordWrap(textWidth > widestText);
    lblMsg->setMinimumWidth(std::clamp(textWidth, narrowestText, widestText));

    ui::Row content(ui::Items{});
    if (const QIcon icon = pictureOf(message.icon); !icon.isNull()) {
        QLabel* imgInfo = make<QLabel>("imgInfo");
        imgInfo->setPixmap(icon.pixmap(qRound(iconSize * ui::screenScale())));
        content.add(ui::Item(imgInfo).aligned(Qt::AlignTop));
    }
    content.add(ui::grow(lblMsg)).spacing(20).margin(12);
    setBody(ui::Column{content, answerButtons(message.buttons)}.spacing(10));
    resize(sizeHint());
}

ui::Item fPMsgBox::answerButtons(ui::Buttons buttons) {
    ui::Row row{ui::Stretch{}};
    for (const AnswerButton& each : allButtons) {
        if (!ui::answersOf(buttons).contains(each.answer))
            continue;
        ButtonFace face{.label = each.label, .color = each.color};
        const QSize plainSize = face.size;
        face.size *= ui::screenScale();
        face.points *= ui::screenScale();
        auto* button = make<ImageButton>(each.name, face);
        button->setFixedSize(plainSize); // the window enlarges it to its pictures
        on(button, &ImageButton::clicked, [this, answer = each.answer] {
            m_answer = answer;
            close();
        });
        row.add(button);
    }
    return row.add(ui::Stretch{}).spacing(9);
}
