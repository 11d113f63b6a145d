#include "platform/settings/store.h"

#include "platform/system/clock.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/program.h"
#include "platform/text/number.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QMap>

#include <algorithm>
#include <functional>

namespace settings {

namespace {

constexpr int lockWaitMs = 2000;
constexpr char keptMark[] = ".읽을수없음-"; // not ending in .json, so that a kept file is never taken for settings

// What one look at a settings file found. Sections of texts, or that it is missing; neither when it is there and
// cannot be read as such, as a save cut off or a slip in a hand edit.
struct SettingsFile {
    std::optional<QJsonObject> sections;
    bool missing = false;
};

SettingsFile readWhole(const QString& path) {
    const sys::FileContents contents = sys::lookAtFile(path);
    if (!contents.bytes)
        return {.missing = contents.missing};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*contents.bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonObject sections = document.object();
    if (!std::ranges::all_of(sections, [](const QJsonValue& section) { return section.isObject(); }))
        return {};
    return {.sections = sections};
}

// What each file held when this process last read it whole. Mid-session a file that then cannot be read, or is gone
// (another program of the shop set it aside), reads as it was: a client never goes on with the defaults, which would
// give it another till's number or a shop of its own.
QHash<QString, QJsonObject>& asLastRead() {
    static QHash<QString, QJsonObject> files;
    return files;
}

// Nothing when the file cannot be read, or is gone after this process read it; a missing file holds nothing before.
std::optional<QJsonObject> loadWhole(const QString& path) {
    const SettingsFile file = readWhole(path);
    if (file.missing)
        return asLastRead().contains(path) ? std::nullopt : std::optional(QJsonObject());
    if (file.sections)
        asLastRead().insert(path, *file.sections);
    return file.sections;
}

// At the start a file that cannot be read gives the defaults; the start has told of such a file and ended.
QJsonObject load(const QString& path) {
    return loadWhole(path).value_or(asLastRead().value(path));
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

    std::optional<QJsonObject> whole = loadWhole(path);
    if (!whole)
        throw Error::fileAccess(path, "설정 파일을 읽을 수 없어 고쳐 쓰지 않았습니다.");
    QJsonObject& sections = *whole;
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
    asLastRead().insert(path, sections);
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

QList<UnreadableSettings> setAsideUnreadable() {
    const QDir folder(sys::configFolder());
    QList<UnreadableSettings> found;
    for (const QFileInfo& file : folder.entryInfoList({"*.json"}, QDir::Files)) {
        if (const SettingsFile settings = readWhole(file.filePath()); settings.sections || settings.missing)
            continue;
        const QString kept = file.filePath() + keptMark + sys::now().toString("yyyyMMdd-HHmmss");
        found.append({file.filePath(), QFile::rename(file.filePath(), kept) ? kept : QString()});
    }
    // By name, so that the latest of a file's kept copies is the one named.
    QMap<QString, QString> earlier;
    for (const QFileInfo& kept : folder.entryInfoList({QString("*.json") + keptMark + '*'}, QDir::Files, QDir::Name))
        earlier.insert(kept.filePath().section(keptMark, 0, 0), kept.filePath());
    for (const auto& [file, kept] : earlier.asKeyValueRange()) {
        const bool told = std::ranges::any_of(found, [&](const UnreadableSettings& one) { return one.file == file; });
        if (!told && !QFileInfo::exists(file))
            found.append({file, kept});
    }
    return found;
}

Store own() {
    return Store(g_sAppName);
}

Store shared() {
    return Store("제콘공통");
}

} // namespace settings
