// A running program of the installation, worked from outside through tests/plugins/robot.cpp. Every step returns when
// the program has come to rest. One that cannot be done throws, with the screen in its text; so does any step but
// answer() while a message box is open.
#pragma once

#include <QJsonObject>
#include <QKeyCombination>
#include <QLocalSocket>
#include <QStringList>

#include <functional>
#include <memory>

class Program {
public:
    explicit Program(std::unique_ptr<QLocalSocket> socket);

    void press(QKeyCombination key);
    void type(const QString& text); // "\n" is Enter and "\t" is Tab

    // A thing is given by its name, or by its caption without blanks and "&".
    void click(const QString& thing);
    void fill(const QString& field, const QString& text);
    void choose(const QStringList& menuPath);
    void clickRow(const QString& containing);

    // Waits for a message box that says this, and clicks that button.
    void answer(const QString& containing, const QString& button = "확인");
    void see(const QString& window);
    void seeEnd();

    QString text(const QString& name) const;
    // The cells that are shown, joined by "|".
    QStringList rows(const QString& grid = "spList") const;

private:
    struct Thing {
        QString name;
        QString text;
        QPoint spot;
    };

    void order(const QJsonObject& order);
    void act(const QJsonObject& order);
    void waitFor(const QString& what, const std::function<bool()>& condition);
    void clickAt(QPoint spot);
    Thing find(const QString& thing) const;
    QString screenText() const;
    bool showsMessage() const;
    bool hasEnded() const;
    [[noreturn]] void fail(const QString& problem) const;

    std::unique_ptr<QLocalSocket> m_socket;
    QString m_window;
    QList<Thing> m_things;
};

// Only a hung program ever takes this long.
constexpr int patienceMs = 60'000;
