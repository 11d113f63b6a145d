// The settings store seen as a tree of keys: an application, and below it "application\section" with the values.
#pragma once

#include "platform/settings/store.h"

// A key exists for as long as there is a value in or below it.
class Registry {
public:
    // When the key is missing, the one that was open stays so.
    bool OpenKey(const QString& path);
    // Relative to the open key, unless the path starts with a backslash.
    std::optional<Registry> OpenKeyNew(const QString& path) const;
    bool IsOpened() const { return !m_application.isEmpty(); }
    QString path() const;

    QStringList SubKeys() const;
    QStringList ValueNames() const;
    std::optional<QString> value(const QString& name) const;

private:
    QString m_application;
    QString m_section;
};
