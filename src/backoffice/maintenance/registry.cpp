#include "backoffice/maintenance/registry.h"

using settings::Store;

bool Registry::OpenKey(const QString& path) {
    const QString application = path.section('\\', 0, 0);
    const QString section = path.section('\\', 1);
    const QStringList sections = Store(application).sections();
    if (section.isEmpty() ? sections.isEmpty() : !sections.contains(section, Qt::CaseInsensitive))
        return false;
    m_application = application;
    m_section = section;
    return true;
}

std::optional<Registry> Registry::OpenKeyNew(const QString& path) const {
    const QString absolute = path.startsWith('\\') ? path.mid(1) : IsOpened() ? this->path() + '\\' + path : path;
    Registry key;
    return key.OpenKey(absolute) ? std::optional(key) : std::nullopt;
}

QString Registry::path() const {
    return m_section.isEmpty() ? m_application : m_application + '\\' + m_section;
}

QStringList Registry::SubKeys() const {
    return m_section.isEmpty() ? Store(m_application).sections() : QStringList();
}

QStringList Registry::ValueNames() const {
    QStringList names = Store(m_application).keys(m_section);
    names.removeAll("");
    return names;
}

std::optional<QString> Registry::value(const QString& name) const {
    return Store(m_application).find(m_section, name);
}
