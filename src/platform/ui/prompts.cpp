/*
 * Puts questions to the user through Qt's dialogs, behind an interface that can be replaced.
 * showMessage() prepares title and text, then calls whatever prompts() gives: an override if there
 * is one, else the desktop implementation. The dialogs take the active window as their owner, and
 * a cancelled file, colour or font dialog comes back as an empty optional.
 */
#include "platform/ui/prompts.h"

#include "platform/system/launcher.h"
#include "platform/system/paths.h"
#include "platform/system/program.h"
#include "platform/system/seam.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"

#include <QApplication>
#include <QColorDialog>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>

namespace ui {

namespace {

QMessageBox::Icon standardIcon(Icon icon) {
    switch (icon) {
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QPushButton* addButton(QMessageBox& box, Answer answer) {
    switch (answer) {
    case Answer::Yes:
        return box.addButton("예(&Y)", QMessageBox::YesRole);
    case Answer::No:
        return box.addButton("아니오(&N)", QMessageBox::NoRole);
    case Answer::Cancel:
        return box.addButton("취소", QMessageBox::RejectRole);
    case Answer::Ok:
        break;
    }
    return box.addButton("확인", QMessageBox::AcceptRole);
}

// The window system takes a moment to move the keyboard to another window, and Qt drops what is typed or scanned
// meanwhile. Held back, those keys reach the window they were meant for.
void holdKeysUntil(const std::function<bool()>& keyboardHasMoved) {
    // The limit keeps the program from hanging when the keyboard never moves, for instance because
    // another program has it.
    const QDeadlineTimer patience(std::chrono::milliseconds(250));
    while (!keyboardHasMoved() && !patience.hasExpired()) {
        repaintNow();
        QThread::msleep(1);
    }
}

// A message may quote whatever was pasted, and its buttons must stay on the screen.
QString withShortLines(const QString& text) {
    constexpr qsizetype keptAtEachEnd = 200;
    QStringList lines = text.split('\n');
    for (QString& line : lines) {
        // Lines of up to 600 characters stay whole; one of 601 shrinks to 200 + 3 + 200 = 403.
        if (line.size() > 3 * keptAtEachEnd)
            line = line.first(keptAtEachEnd) + " … " + line.last(keptAtEachEnd);
    }
    return lines.join('\n');
}

class DesktopPrompts : public Prompts {
public:
    Answer message(const Message& message) override {
        // A presenter gets the text with its line breaks as they came; they are unified only for
        // the standard box.
        if (message.presenter)
            return message.presenter(message);

        QString text = message.text;
        // The pairs go first, or each "\r\n" would turn into two line breaks.
        text.replace("\r\n", "\n").replace('\r', '\n');
        QMessageBox box(standardIcon(message.icon), message.title, text, QMessageBox::NoButton, owner());
        // Keeps Qt from taking a quoted "<b>" for markup.
        box.setTextFormat(Qt::PlainText);

        const QList<Answer> answers = answersOf(message.buttons);
        QList<QPushButton*> buttons;
        for (const Answer answer : answers)
            buttons << addButton(box, answer);
        // If the second button is asked for but there is only one, value() falls back to the
        // first.
        box.setDefaultButton(buttons.value(message.defaultButton == DefaultButton::Second ? 1 : 0, buttons.first()));
        // The last answer is the most cautious on offer: Escape means Cancel, or No where there is
        // no Cancel. With Ok alone it means Ok.
        box.setEscapeButton(buttons.last());
        box.exec();
        // A clicked button that is not in the list gives index -1, and so the last answer.
        return answers.value(buttons.indexOf(box.clickedButton()), answers.last());
    }

    void notice(const QString& text, int displayTime) override {
        const QString program = sys::programPath("PopNote.exe");
        // Unset means not looked for yet. Once the program is found missing, later notices are
        // dropped silently for as long as this object lives.
        if (!m_noticeProgramFound) {
            m_noticeProgramFound = QFile::exists(program);
            if (!*m_noticeProgramFound)
                showMessage({.text = "플로팅 메시지박스 파일을 찾을 수 없습니다.\r\n" + program});
        }
        if (*m_noticeProgramFound)
            sys::launcher().start(program, {' ' + text + "/T" + QString::number(displayTime)});
    }

    std::optional<QString> file(const FileRequest& request) override {
        const auto& [kind, title, start, filter] = request;
        const QString path = kind == FileRequest::Open   ? QFileDialog::getOpenFileName(owner(), title, start, filter)
                             : kind == FileRequest::Save ? QFileDialog::getSaveFileName(owner(), title, start, filter)
                                                         : QFileDialog::getExistingDirectory(owner(), title, start);
        // Qt returns an empty path when the dialog is cancelled.
        return path.isEmpty() ? std::nullopt : std::optional(path);
    }

    std::optional<QColor> color(const QString& title, const QColor& initial) override {
        const QColor color = QColorDialog::getColor(initial, owner(), title);
        return color.isValid() ? std::optional(color) : std::nullopt;
    }

    std::optional<QFont> font(const QString& title, const QFont& initial) override {
        // The flag is needed because a cancelled dialog still returns a valid font, the initial
        // one.
        bool chosen = false;
        const QFont font = QFontDialog::getFont(&chosen, initial, owner(), title);
        return chosen ? std::optional(font) : std::nullopt;
    }

    QAction* menu(QMenu& menu, QPoint screenPosition) override { return menu.exec(screenPosition); }

    void waitFor(Window& window) override {
        // A window that refuses the focus never becomes active, so waiting for it would only use
        // up the time limit.
        holdKeysUntil([&] { return window.isActiveWindow() || window.windowFlags() & Qt::WindowDoesNotAcceptFocus; });
        // If the window is already gone, its dismissed signal may have passed too, and the loop
        // would have nothing left to end it.
        if (window.isVisible()) {
            QEventLoop loop;
            QObject::connect(&window, &Window::dismissed, &loop, &QEventLoop::quit);
            loop.exec(QEventLoop::DialogExec);
        }
        // Holds the keys again until another window of the program is active. With none left, the
        // time limit ends it.
        holdKeysUntil([&] { return owner() && owner() != &window; });
    }

private:
    static QWidget* owner() { return QApplication::activeWindow(); }

    std::optional<bool> m_noticeProgramFound; // looked for once, so that its absence is reported once
};

} // namespace

// The order carries meaning: message() makes the first answer the usual default and the last one
// the answer to Escape.
QList<Answer> answersOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::YesNo:
        return {Answer::Yes, Answer::No};
    case Buttons::Ok:
        break;
    }
    return {Answer::Ok};
}

Prompts& prompts() {
    static DesktopPrompts desktop;
    return sys::Override<Prompts>::valueOr(desktop);
}

Answer showMessage(Message message) {
    if (message.title.isEmpty())
        message.title = g_sAppName;
    message.text = withShortLines(message.text);

    // The control may be deleted while the message is up; the pointer is then null and the focus
    // stays where it is.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    QApplication::setOverrideCursor(Qt::ArrowCursor); // a long job may ask from under its hourglass
    const auto restoreCursor = qScopeGuard(QApplication::restoreOverrideCursor);
    const Answer answer = prompts().message(message);
    // This reason makes isFocusMove() say no, so onFocusIn() handlers do not treat the return as a
    // fresh entry.
    if (focused && focused->isVisible() && focused->isEnabled())
        focused->setFocus(Qt::ActiveWindowFocusReason);
    return answer;
}

} // namespace ui
