// The settings of this PC: texts under an application, a section and a key, whose letter case is ignored.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace settings {

// A handle on one application's settings, which are one JSON file in the config folder. Every write replaces that
// file in one step, a draft renamed over it, and throws Error when it cannot or when the file there cannot be read;
// what other processes write is seen at once. A file that cannot be read reads as empty at first and, once this
// process has read it whole, as it was then; so does one that is gone after that read, and it takes no write either.
class Store {
public:
    explicit Store(QString application) : m_application(std::move(application)) {}

    // Nothing when the key is missing, which differs from an empty text.
    std::optional<QString> find(const QString& section, const QString& key) const;
    QString read(const QString& section, const QString& key, const QString& fallback = {}) const;
    // A stored text that is no number reads as 0.
    int readInt(const QString& section, const QString& key, int fallback = 0) const;
    // A remembered position in a list of `count` entries; `fallback` also when the list has no such entry.
    int readPosition(const QString& section, const QString& key, qsizetype count, int fallback = 0) const;

    void write(const QString& section, const QString& key, const QString& value) const;
    void write(const QString& section, const QString& key, int value) const;
    void remove(const QString& section, const QString& key) const;
    void removeSection(const QString& section) const;

    // Names are spelled as they were first written.
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    // The file that holds them.
    QString path() const;

private:
    QString m_application;
};

// A settings file that could not be read, and where it was moved so that nothing writes over it.
struct UnreadableSettings {
    QString file;
    QString keptAs; // empty when it could not be moved and stays where it was
};

// Moves every settings file that cannot be read to a name beside it that says so. One moved so at an earlier start
// counts as long as no file has taken its place, so that a later start does not go on without it either.
QList<UnreadableSettings> setAsideUnreadable();

// The program's own settings.
Store own();

// The settings it shares with the maker's other programs: background, card company, label printer, grid colours.
Store shared();

} // namespace settings
