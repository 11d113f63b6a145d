// The settings store seen as a tree of keys: an application, and below it "application\section" with the values.
#pragma once

#include <QStringList>

// A key exists for as long as there is a value in or below it.
class Registry {
public:
    // When the key is missing, the one that was open stays so.
    bool OpenKey(const QString& path);
    // Relative to the open key, unless the path starts with a backslash.
    std::optional<Registry> OpenKeyNew(const QString& path) const;
    // Opens it also when it is missing; it is stored with its first value. Nothing below a section can be created.
    std::optional<Registry> CreateKey(const QString& path) const;
    void CloseKey() { m_opened = false; }
    bool IsOpened() const { return m_opened; }
    QString path() const; // outlasts CloseKey

    bool SubKeyExists(const QString& path) const { return OpenKeyNew(path).has_value(); }
    bool ValueExists(const QString& name) const { return value(name).has_value(); }
    QStringList SubKeys() const;
    QStringList ValueNames() const;
    std::optional<QString> value(const QString& name) const;

    // False when there is nothing to change; only a section holds values. They throw when the store cannot be written.
    bool setValue(const QString& name, const QString& text) const;
    bool DeleteValue(const QString& name) const;
    // With all that is below it. An empty path closes and deletes the open key.
    bool DeleteKey(const QString& path);

private:
    QString ResolvePath(const QString& path) const;
    static Registry openedAt(const QString& path);
    bool isAtSection() const { return m_opened && !m_section.isEmpty(); }

    bool m_opened = false;
    QString m_application;
    QString m_section;
};
