// Everything that stops to ask the user goes through here, so that a test can answer instead.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace ui {

class Window;

enum class Buttons { Ok = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4 };
enum class Icon { None = 0, Stop = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class DefaultButton { First = 0, Second = 256 };
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct Message {
    QString text;
    QString title; // empty for the program's
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    DefaultButton defaultButton = DefaultButton::First;
    // Shows the message in place of the standard box; the touch screens have a window of their own.
    std::function<Answer(const Message&)> presenter;
};

// The answers on offer, in the order of their buttons.
QList<Answer> answersOf(Buttons buttons);

struct FileRequest {
    enum Kind { Open, Save, Folder };
    Kind kind = Open;
    QString title;
    QString start;  // the folder to start in, or the proposed file
    QString filter; // "Excel (*.xls);;All (*)"
};

class Prompts {
public:
    virtual ~Prompts() = default;

    virtual Answer message(const Message& message) = 0;
    // A floating notice that closes itself; it neither waits nor takes the focus.
    virtual void notice(const QString& text, int displayTime) = 0;

    // These give nothing when the user cancels.
    virtual std::optional<QString> file(const FileRequest& request) = 0;
    virtual std::optional<QColor> color(const QString& title, const QColor& initial) = 0;
    virtual std::optional<QFont> font(const QString& title, const QFont& initial) = 0;
    // Triggers the chosen action and gives it.
    virtual QAction* menu(QMenu& menu, QPoint screenPosition) = 0;

    // Returns when the modal window, which is on the screen, has been closed or hidden.
    virtual void waitFor(Window& window) = 0;
};

Prompts& prompts();

// Shows the message and then gives the focus back to the control that had it.
Answer showMessage(Message message);

} // namespace ui
