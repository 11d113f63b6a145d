#include "platform/settings/store.h"

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/program.h"
#include "platform/text/number.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <functional>

namespace settings {

namespace {

constexpr int lockWaitMs = 2000;

// A missing or damaged file holds nothing.
QJsonObject load(const QString& path) {
    return QJsonDocument::fromJson(sys::readFile(path).value_or(QByteArray())).object();
}

QString storedSpelling(const QJsonObject& object, const QString& name) {
    if (!object.contains(name)) {
        for (const QString& stored : object.keys()) {
            if (stored.compare(name, Qt::CaseInsensitive) == 0)
                return stored;
        }
    }
    return name;
}

QJsonValue member(const QJsonObject& object, const QString& name) {
    return object.value(storedSpelling(object, name));
}

void changeSection(const QString& path, const QString& name, const std::function<void(QJsonObject&)>& change) {
    sys::makeFolder(sys::configFolder());
    // The settings hold the database password.
    QFile::setPermissions(sys::configFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Keeps a companion program's write from being lost; without the lock the file is still written whole.
    QLockFile lock(path + ".lock");
    lock.tryLock(lockWaitMs);

    QJsonObject sections = load(path);
    const QJsonObject before = member(sections, name).toObject();
    QJsonObject section = before;
    change(section);
    if (section == before)
        return;

    if (section.isEmpty())
        sections.remove(storedSpelling(sections, name));
    else
        sections.insert(storedSpelling(sections, name), section);
    sys::writeFile(path, QJsonDocument(sections).toJson());
}

} // namespace

std::optional<QString> Store::find(const QString& section, const QString& key) const {
    const QJsonValue value = member(member(load(path()), section).toObject(), key);
    return value.isUndefined() ? std::nullopt : std::optional(value.toVariant().toString());
}

QString Store::read(const QString& section, const QString& key, const QString& fallback) const {
    return find(section, key).value_or(fallback);
}

int Store::readInt(const QString& section, const QString& key, int fallback) const {
    const auto value = find(section, key);
    return value ? text::leadingInt(*value) : fallback;
}

int Store::readPosition(const QString& section, const QString& key, qsizetype count, int fallback) const {
    const int position = readInt(section, key, fallback);
    return position >= 0 && position < count ? position : fallback;
}

void Store::write(const QString& section, const QString& key, const QString& value) const {
    changeSection(path(), section, [&](QJsonObject& values) { values.insert(storedSpelling(values, key), value); });
}

void Store::write(const QString& section, const QString& key, int value) const {
    write(section, key, QString::number(value));
}

void Store::remove(const QString& section, const QString& key) const {
    changeSection(path(), section, [&](QJsonObject& values) { values.remove(storedSpelling(values, key)); });
}

void Store::removeSection(const QString& section) const {
    changeSection(path(), section, [](QJsonObject& values) { values = {}; });
}

QStringList Store::sections() const {
    return load(path()).keys();
}

QStringList Store::keys(const QString& section) const {
    return member(load(path()), section).toObject().keys();
}

QString Store::path() const {
    return sys::configFolder() + '/' + m_application.toLower().replace('/', '_') + ".json";
}

Store own() {
    return Store(g_sAppName);
}

Store shared() {
    return Store("제콘공통");
}

} // namespace settings
