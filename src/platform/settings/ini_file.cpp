/*
 * Keeps an INI file as a list of lines, each with its raw bytes and the section, key and value
 * read from them. Loading and changing both go through insertLine, which takes the section from
 * the line before, so lines must go in from top to bottom. Lookups use the parsed parts, while
 * saving writes the raw bytes.
 */
#include "platform/settings/ini_file.h"

#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/text/cp949.h"

namespace settings {

namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A line break inside a value would start a line of its own.
QByteArray encodeLine(QString line) {
    return text::toCp949(line.replace('\r', ' ').replace('\n', ' '));
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {
    sys::FileContents file = sys::lookAtFile(m_path);
    m_unreadable = !file.bytes && !file.missing;
    QByteArrayList lines = file.bytes.value_or(QByteArray()).replace("\r\n", "\n").split('\n');
    // A closing line break leaves one empty piece after it, and an empty file splits into a single
    // empty piece.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (const QByteArray& line : lines)
        insertLine(m_lines.size(), line);
}

std::optional<QString> IniFile::find(const QString& section, const QString& key) const {
    const qsizetype index = indexOf(section, key);
    return index < 0 ? std::nullopt : std::optional(m_lines[index].value);
}

QString IniFile::read(const QString& section, const QString& key, const QString& fallback) const {
    return find(section, key).value_or(fallback);
}

QStringList IniFile::keys(const QString& section) const {
    QStringList keys;
    for (const Line& line : m_lines) {
        if (!line.key.isEmpty() && sameName(line.section, section))
            keys << line.key;
    }
    return keys;
}

void IniFile::set(const QString& section, const QString& key, const QString& value) {
    if (const qsizetype index = indexOf(section, key); index >= 0) {
        // The key keeps the spelling it has in the file, not the caller's.
        insertLine(index, encodeLine(m_lines.takeAt(index).key + '=' + value));
        return;
    }

    const auto belongs = [&](const Line& line) {
        return sameName(line.section, section) && !line.bytes.trimmed().isEmpty();
    };
    qsizetype end = m_lines.crend() - std::find_if(m_lines.crbegin(), m_lines.crend(), belongs);
    if (end == 0) {
        insertLine(m_lines.size(), encodeLine('[' + section + ']'));
        end = m_lines.size();
    }
    insertLine(end, encodeLine(key + '=' + value));
}

void IniFile::removeSection(const QString& section) {
    // A heading carries its own section's name, so it goes too, as do the comments and blank lines
    // under it.
    m_lines.removeIf([&](const Line& line) { return sameName(line.section, section); });
}

void IniFile::save() const {
    if (m_unreadable)
        throw Error::fileAccess(m_path, "파일을 읽을 수 없어 고쳐 쓰지 않았습니다.");
    QByteArray content;
    for (const Line& line : m_lines)
        content += line.bytes + "\r\n";
    sys::writeFile(m_path, content);
}

void IniFile::insertLine(qsizetype index, const QByteArray& bytes) {
    Line line{.bytes = bytes, .section = index > 0 ? m_lines[index - 1].section : QString()};
    const QString content = text::fromCp949(bytes).trimmed();
    if (content.startsWith('[')) {
        // Without a closing bracket the whole rest of the line is the name.
        line.section = content.sliced(1).section(']', 0, 0).trimmed();
    } else if (!content.startsWith(';') && content.contains('=')) {
        line.key = content.section('=', 0, 0).trimmed();
        // Only the first equals sign divides: a=b=c gives the key a and the value b=c.
        line.value = content.section('=', 1).trimmed();
    }
    m_lines.insert(index, line);
}

qsizetype IniFile::indexOf(const QString& section, const QString& key) const {
    // When a key stands twice in a section, the first one is read and changed.
    const auto found = std::ranges::find_if(m_lines, [&](const Line& line) {
        return !line.key.isEmpty() && sameName(line.key, key) && sameName(line.section, section);
    });
    return found == m_lines.end() ? -1 : found - m_lines.begin();
}

} // namespace settings
