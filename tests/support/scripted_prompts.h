// Stands in for the user wherever the program stops to ask. A test lists the prompts it expects, in their order and
// before the action that raises them; any other prompt fails it, and so does one that never comes.
#pragma once

#include "platform/ui/prompts.h"
#include "platform/ui/window.h"

#include <deque>
#include <functional>
#include <source_location>

class QMessageBox;

class ScriptedPrompts : public ui::Prompts {
public:
    using Where = std::source_location;

    // Each text need only be part of the prompt's.
    void expectMessage(const QString& text, ui::Answer answer = ui::Answer::Ok, Where where = Where::current());
    void expectYes(const QString& text, Where where = Where::current()) { expectMessage(text, ui::Answer::Yes, where); }
    void expectNo(const QString& text, Where where = Where::current()) { expectMessage(text, ui::Answer::No, where); }
    void expectNotice(const QString& text, Where where = Where::current());
    void expectFile(std::optional<QString> chosen, Where where = Where::current());
    void expectColor(std::optional<QColor> chosen, Where where = Where::current());
    void expectFont(std::optional<QFont> chosen, Where where = Where::current());
    // Chooses the entry with that text, also from a submenu; an empty text dismisses the menu.
    void expectMenu(const QString& entry, Where where = Where::current());

    // `use` works the modal window and must leave it closed. What it expects comes before what is already listed.
    template <class T>
    void expectWindow(std::function<void(T&)> use, Where where = Where::current()) {
        add({.kind = "window", .where = where, .useWindow = [use](ui::Window& window) {
                 auto* expected = dynamic_cast<T*>(&window);
                 if (expected)
                     use(*expected);
                 return expected != nullptr;
             }});
    }

    // Types the password into the box that asks for one, hidden, and confirms it; nothing cancels the box.
    void expectPassword(std::optional<QString> typed, Where where = Where::current());

    const ui::Message& lastMessage() const { return m_lastMessage; }
    const ui::FileRequest& lastFileRequest() const { return m_lastFileRequest; }

    // Fails for every expected prompt that has not come.
    void verify();
    // Verifies, then answers anything without complaint; for clearing up.
    void finish();

    ui::Answer message(const ui::Message& message) override;
    void notice(const QString& text, int displayTime) override;
    std::optional<QString> file(const ui::FileRequest& request) override;
    std::optional<QColor> color(const QString& title, const QColor& initial) override;
    std::optional<QFont> font(const QString& title, const QFont& initial) override;
    QAction* menu(QMenu& menu, QPoint screenPosition) override;
    void waitFor(ui::Window& window) override;

private:
    struct Expected {
        QString kind;
        QString text;
        Where where;
        ui::Answer answer = ui::Answer::Ok;
        std::optional<QString> choice;
        std::optional<QColor> color;
        std::optional<QFont> font;
        std::function<bool(ui::Window&)> useWindow;
    };

    void add(Expected expected);
    std::optional<Expected> take(const QString& kind, const QString& text);

    std::deque<Expected> m_expected;
    size_t m_afterWindow = 0; // how many of the last entries were listed before the open modal window came
    bool m_finished = false;
    ui::Message m_lastMessage;
    ui::FileRequest m_lastFileRequest;
};

// The next standard message comes as a real box, since it is the box that gets the keys: `whileOpen` works it and must
// leave it closed. Its buttons are Qt's own, answering to a letter as ours do. The touch screens' box shows itself;
// other messages are scripted.
class RealBoxPrompts : public ScriptedPrompts {
public:
    std::function<void(QMessageBox&)> whileOpen;

    ui::Answer message(const ui::Message& message) override;
};
