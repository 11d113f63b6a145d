// An INI file in code page 949. Saving keeps every line that was not changed, comments included.
#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <optional>

namespace settings {

// Names are compared without regard to letter case, and blanks around names and values are dropped.
class IniFile {
public:
    // A missing or unreadable file holds nothing.
    explicit IniFile(QString path);

    std::optional<QString> find(const QString& section, const QString& key) const;
    QString read(const QString& section, const QString& key, const QString& fallback = {}) const;
    QStringList keys(const QString& section) const;

    // These change only this object until it is saved.
    void set(const QString& section, const QString& key, const QString& value);
    void removeSection(const QString& section);

    // Throws Error when the file cannot be written, or is there but could not be read: what it holds is not lost.
    void save() const;

private:
    struct Line {
        QByteArray bytes;
        QString section; // the one it opens or stands in
        QString key;     // empty for headings, comments and blank lines
        QString value;
    };

    void insertLine(qsizetype index, const QByteArray& bytes);
    qsizetype indexOf(const QString& section, const QString& key) const;

    QString m_path;
    bool m_unreadable = false;
    QList<Line> m_lines;
};

} // namespace settings
