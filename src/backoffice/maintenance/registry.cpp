#include "backoffice/maintenance/registry.h"

#include "platform/settings/store.h"

using settings::Store;

Registry Registry::openedAt(const QString& path) {
    Registry key;
    key.m_opened = true;
    key.m_application = path.section('\\', 0, 0);
    key.m_section = path.section('\\', 1);
    return key;
}

QString Registry::ResolvePath(const QString& path) const {
    if (path.startsWith('\\'))
        return path.mid(1);
    return m_application.isEmpty() || path.isEmpty() ? this->path() + path : this->path() + '\\' + path;
}

bool Registry::OpenKey(const QString& path) {
    const Registry key = openedAt(path);
    const QStringList sections = Store(key.m_application).sections();
    if (key.isAtSection() ? !sections.contains(key.m_section, Qt::CaseInsensitive) : sections.isEmpty())
        return false;
    *this = key;
    return true;
}

std::optional<Registry> Registry::OpenKeyNew(const QString& path) const {
    Registry key;
    return key.OpenKey(ResolvePath(path)) ? std::optional(key) : std::nullopt;
}

std::optional<Registry> Registry::CreateKey(const QString& path) const {
    const Registry key = openedAt(ResolvePath(path));
    return key.m_application.isEmpty() || key.m_section.contains('\\') ? std::nullopt : std::optional(key);
}

QString Registry::path() const {
    return m_section.isEmpty() ? m_application : m_application + '\\' + m_section;
}

QStringList Registry::SubKeys() const {
    return m_opened && m_section.isEmpty() ? Store(m_application).sections() : QStringList();
}

QStringList Registry::ValueNames() const {
    QStringList names = isAtSection() ? Store(m_application).keys(m_section) : QStringList();
    names.removeAll("");
    return names;
}

std::optional<QString> Registry::value(const QString& name) const {
    return isAtSection() ? Store(m_application).find(m_section, name) : std::nullopt;
}

bool Registry::setValue(const QString& name, const QString& text) const {
    if (!isAtSection())
        return false;
    Store(m_application).write(m_section, name, text);
    return true;
}

bool Registry::DeleteValue(const QString& name) const {
    if (!ValueExists(name))
        return false;
    Store(m_application).remove(m_section, name);
    return true;
}

bool Registry::DeleteKey(const QString& path) {
    if (path.isEmpty())
        CloseKey();
    const std::optional<Registry> key = OpenKeyNew(path);
    if (!key)
        return false;
    for (const QString& section : key->isAtSection() ? QStringList{key->m_section} : key->SubKeys())
        Store(key->m_application).removeSection(section);
    return true;
}
