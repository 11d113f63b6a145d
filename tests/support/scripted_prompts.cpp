/*
 * Answers the program's prompts from one queue that the test fills beforehand. When the program
 * asks, take() compares the kind and text with the front entry only, which is what enforces the
 * order. A prompt that does not match fails the test, leaves the entry waiting and gets a default
 * answer, so the program can go on. A modal window is worked inside waitFor(), and the prompts
 * expected meanwhile are queued ahead of those listed before it.
 */
#include "support/scripted_prompts.h"

#include "common/input_box.h"
#include "support/drivers.h"
#include "support/printers.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <map>

#include <gtest/gtest.h>

void ScriptedPrompts::expectMessage(const QString& text, ui::Answer answer, Where where) {
    add({.kind = "message", .text = text, .where = where, .answer = answer});
}

void ScriptedPrompts::expectNotice(const QString& text, Where where) {
    add({.kind = "notice", .text = text, .where = where});
}

void ScriptedPrompts::expectFile(std::optional<QString> chosen, Where where) {
    add({.kind = "file dialog", .where = where, .choice = std::move(chosen)});
}

void ScriptedPrompts::expectPassword(std::optional<QString> typed, Where where) {
    expectWindow<InputBox>(
        [typed](InputBox& box) {
            EXPECT_EQ(control<QLineEdit>(box, "txtInput").echoMode(), QLineEdit::Password);
            if (typed)
                fill(box, "txtInput", *typed + '\n');
            else
                click(box, "btnCancel");
        },
        where);
}

void ScriptedPrompts::expectColor(std::optional<QColor> chosen, Where where) {
    add({.kind = "colour dialog", .where = where, .color = chosen});
}

void ScriptedPrompts::expectFont(std::optional<QFont> chosen, Where where) {
    add({.kind = "font dialog", .where = where, .font = std::move(chosen)});
}

void ScriptedPrompts::expectMenu(const QString& entry, Where where) {
    add({.kind = "menu", .where = where, .choice = entry});
}

void ScriptedPrompts::add(Expected expected) {
    // With no window open, m_afterWindow is 0 and the entry goes to the end. If A and B were still
    // listed when a window came, it is 2: expecting C and then D from inside the window gives C,
    // D, A, B.
    m_expected.insert(m_expected.end() - std::min(m_afterWindow, m_expected.size()), std::move(expected));
}

std::optional<ScriptedPrompts::Expected> ScriptedPrompts::take(const QString& kind, const QString& text) {
    // An entry without a text matches any prompt of its kind, since every string contains the
    // empty one.
    if (!m_expected.empty() && m_expected.front().kind == kind && text.contains(m_expected.front().text)) {
        Expected expected = std::move(m_expected.front());
        m_expected.pop_front();
        // An entry listed before the window may be used up while the window is open; the count
        // must not exceed what is left.
        m_afterWindow = std::min(m_afterWindow, m_expected.size());
        return expected;
    }
    if (!m_finished)
        ADD_FAILURE() << "Unexpected " << kind << ": " << text;
    return std::nullopt;
}

void ScriptedPrompts::verify() {
    // Emptying the list here means that a later call does not report the same prompts again.
    for (const Expected& missing : std::exchange(m_expected, {}))
        ADD_FAILURE_AT(missing.where.file_name(), missing.where.line())
            << "The " << missing.kind << " never came: " << missing.text;
}

void ScriptedPrompts::finish() {
    verify();
    m_finished = true;
}

ui::Answer ScriptedPrompts::message(const ui::Message& message) {
    m_lastMessage = message;
    const QList<ui::Answer> offered = ui::answersOf(message.buttons);
    const auto expected = take("message", message.text);
    // The failure is already recorded by take(); the last answer on offer lets the program carry
    // on.
    if (!expected)
        return offered.last();
    EXPECT_TRUE(offered.contains(expected->answer)) << "That answer is not on offer: " << message.text;
    return expected->answer;
}

void ScriptedPrompts::notice(const QString& text, int) {
    take("notice", text);
}

std::optional<QString> ScriptedPrompts::file(const ui::FileRequest& request) {
    m_lastFileRequest = request;
    // Without a matching entry the empty Expected has no choice, which the program sees as a
    // cancelled dialog.
    return take("file dialog", request.title).value_or(Expected{}).choice;
}

std::optional<QColor> ScriptedPrompts::color(const QString& title, const QColor&) {
    return take("colour dialog", title).value_or(Expected{}).color;
}

std::optional<QFont> ScriptedPrompts::font(const QString& title, const QFont&) {
    return take("font dialog", title).value_or(Expected{}).font;
}

QAction* ScriptedPrompts::menu(QMenu& menu, QPoint) {
    const QString entry = take("menu", menu.title()).value_or(Expected{}).choice.value_or("");
    // Covers both a menu that the test wants dismissed and one that it did not expect.
    if (entry.isEmpty())
        return nullptr;
    QAction* action = findAction(menu, entry);
    if (!action) {
        ADD_FAILURE() << "The menu does not offer " << entry;
        return nullptr;
    }
    action->trigger();
    return action;
}

void ScriptedPrompts::waitFor(ui::Window& window) {
    if (const auto expected = take("window", window.objectName())) {
        // Whatever is still listed belongs after this window. The outer count is kept because
        // `use` may open another modal window, which comes through here again.
        const size_t outer = std::exchange(m_afterWindow, m_expected.size());
        settle();
        const Where& where = expected->where;
        // The entry matched by kind alone; whether the window has the expected type shows only
        // here, when the cast inside useWindow fails.
        if (!expected->useWindow(window))
            ADD_FAILURE_AT(where.file_name(), where.line()) << "Another window came: " << window.objectName();
        else if (window.isVisible())
            ADD_FAILURE_AT(where.file_name(), where.line()) << window.objectName() << " was left open";
        // Back to the outer window's count, lowered if this window used up some of those entries.
        m_afterWindow = std::min(outer, m_expected.size());
    }
    // Reached for unexpected windows too: with nobody to work it, the window is closed by force.
    if (window.isVisible())
        window.forceClose();
}

ui::Answer RealBoxPrompts::message(const ui::Message& message) {
    if (message.presenter)
        return message.presenter(message);
    if (!whileOpen)
        return ScriptedPrompts::message(message);
    const std::map<ui::Answer, QMessageBox::StandardButton> standard{{ui::Answer::Ok, QMessageBox::Ok},
                                                                     {ui::Answer::Cancel, QMessageBox::Cancel},
                                                                     {ui::Answer::Yes, QMessageBox::Yes},
                                                                     {ui::Answer::No, QMessageBox::No}};
    QMessageBox box(QMessageBox::Warning, message.title, message.text, {}, QApplication::activeWindow());
    // at() throws for an answer that is not among the four above.
    for (const ui::Answer answer : ui::answersOf(message.buttons))
        box.addButton(standard.at(answer));
    // exec() blocks, so the work is queued first and runs once the box's own event loop turns.
    // Taking it out of whileOpen makes it serve one box only; a message raised while this one is
    // open falls back to the script.
    QTimer::singleShot(0, &box, [&, work = std::exchange(whileOpen, {})] { work(box); });
    box.exec();
    for (const auto& [answer, button] : standard) {
        if (box.clickedButton() == box.button(button))
            return answer;
    }
    return ui::answersOf(message.buttons).last();
}
