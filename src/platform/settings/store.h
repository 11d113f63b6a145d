// The settings of this PC: texts under an application, a section and a key, whose letter case is ignored.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace settings {

// A handle on one application's settings, which are one JSON file in the config folder. Every write replaces that
// file in one step and throws Error when it cannot; what other processes write is seen at once.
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

private:
    QString path() const;

    QString m_application;
};

// The program's own settings.
Store own();

// The settings it shares with the maker's other programs: background, card company, label printer, grid colours.
Store shared();

} // namespace settings
