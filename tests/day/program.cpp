/*
 * Speaks to a running program over a local socket: an order goes out as one line of JSON, and the
 * line that comes back describes the screen after it. order() keeps that screen in m_window and
 * m_things, and the lookups, waits and checks read from there without asking again. Keys pass
 * through act() and clicks through clickAt(); both end in order(), so the kept screen is the one
 * that followed the last step.
 */
#include "day/program.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

namespace {

// "저장(&S)" is "저장".
QString bare(QString caption) {
    // A shortcut goes together with its brackets; the second half of the pattern takes a lone "&"
    // and blanks. "파일 (&F)" and "파일" thus compare equal.
    return caption.remove(QRegularExpression(R"(\(&.\)+|[&\s])"));
}

} // namespace

Program::Program(std::unique_ptr<QLocalSocket> socket) : m_socket(std::move(socket)) {
    // The empty order asks for the screen alone, so that the first lookup has something to search.
    order({});
}

void Program::press(QKeyCombination key) {
    act({{"do", "key"}, {"key", key.toCombined()}});
}

void Program::type(const QString& text) {
    // One order per character, so a message box that opens halfway stops the rest of the text.
    for (const QChar character : text) {
        if (character == '\n' || character == '\t')
            press(character == '\n' ? Qt::Key_Return : Qt::Key_Tab);
        else
            act({{"do", "type"}, {"text", QString(character)}});
    }
}

void Program::click(const QString& thing) {
    if (showsMessage())
        fail("A message is in the way of " + thing);
    clickAt(find(thing).spot);
}

void Program::fill(const QString& field, const QString& text) {
    click(field);
    press(Qt::CTRL | Qt::Key_A);
    type(text);
}

void Program::choose(const QStringList& menuPath) {
    for (const QString& entry : menuPath)
        click(entry);
}

void Program::clickRow(const QString& containing) {
    const auto row = std::ranges::find_if(
        m_things, [&](const Thing& each) { return each.text.contains('|') && each.text.contains(containing); });
    if (row == m_things.end())
        fail("No row holds " + containing);
    clickAt(row->spot);
}

void Program::answer(const QString& containing, const QString& button) {
    // waitFor() tests its condition before it objects to a message box, so one can be waited for
    // here.
    waitFor("the message " + containing, [this] { return showsMessage(); });
    if (std::ranges::none_of(m_things, [&](const Thing& each) { return each.text.contains(containing); }))
        fail("The message does not say " + containing);
    // Goes straight to clickAt(), because click() refuses while a message is open.
    clickAt(find(button).spot);
}

void Program::see(const QString& window) {
    waitFor(window, [&] { return m_window == window; });
}

void Program::seeEnd() {
    waitFor("the end", [this] { return hasEnded(); });
}

QString Program::text(const QString& name) const {
    return find(name).text;
}

QStringList Program::rows(const QString& grid) const {
    QStringList texts;
    for (const Thing& each : m_things) {
        if (each.name == grid)
            texts << each.text;
    }
    return texts;
}

QString Program::screenText() const {
    QStringList things;
    for (const Thing& each : m_things)
        things << each.name + "=" + each.text;
    return m_window + ": " + things.join("; ");
}

void Program::order(const QJsonObject& order) {
    m_socket->write(QJsonDocument(order).toJson(QJsonDocument::Compact) + '\n');
    // A program that quits on an order may send no line. The loop then ends and the screen becomes
    // empty, which is no failure: seeEnd() waits for it. Silence for patienceMs on a live
    // connection counts as a hang.
    while (!m_socket->canReadLine() && !hasEnded()) {
        if (!m_socket->waitForReadyRead(patienceMs) && !hasEnded())
            fail("The program hangs");
    }
    const QJsonDocument screen = QJsonDocument::fromJson(m_socket->readLine());
    m_window = screen["window"].toString();
    m_things.clear();
    for (const QJsonValue each : screen["things"].toArray())
        m_things.append({each["name"].toString(), each["text"].toString(), {each["x"].toInt(), each["y"].toInt()}});
}

void Program::act(const QJsonObject& action) {
    if (showsMessage() || hasEnded())
        fail("Nothing can be typed now");
    order(action);
}

void Program::waitFor(const QString& what, const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(patienceMs);
    while (!condition()) {
        if (showsMessage() || hasEnded() || deadline.hasExpired())
            fail("Waited in vain for " + what);
        order({});
    }
}

// The spot is taken by value, since the first order() empties m_things, where it came from.
void Program::clickAt(QPoint spot) {
    for (const char* action : {"press", "release"})
        order({{"do", action}, {"x", spot.x()}, {"y", spot.y()}});
}

// From the back, so that a child window comes before the main window's bars.
Program::Thing Program::find(const QString& thing) const {
    const auto found = std::find_if(m_things.rbegin(), m_things.rend(), [&](const Thing& each) {
        return each.name == thing || bare(each.text) == bare(thing);
    });
    if (found == m_things.rend())
        fail("There is no " + thing);
    return *found;
}

bool Program::showsMessage() const {
    return m_window == "QMessageBox" || m_window == "fPMsgBox";
}

bool Program::hasEnded() const {
    return m_socket->state() != QLocalSocket::ConnectedState;
}

void Program::fail(const QString& problem) const {
    throw std::runtime_error((problem + ". On the screen is " + (hasEnded() ? "nothing" : screenText())).toStdString());
}
