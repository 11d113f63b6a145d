// The fields in which a list looks for its search word. The user ticks them, and the ticks are remembered.
#pragma once

#include "core/query_builders.h"
#include "platform/db/sql.h"

#include <QList>
#include <QString>

// Its owner adds the fields, ticks the default ones and then reads the settings.
class SearchFields {
public:
    struct Field {
        QString caption;
        db::Sql column;
        SearchMode mode;
        bool ticked = false;
    };

    // The ticks are stored under the owner's name.
    explicit SearchFields(QString ParentName) : m_parentName(std::move(ParentName)) {}

    void AddFItem(const QString& caption, const db::Sql& column, SearchMode mode);
    // Ticks the field unless the user has ever decided on it.
    void SelDefFItem(int position);
    void ReadSetting();

    const QList<Field>& fields() const { return m_fields; }
    int SelCount() const;
    // Saved at once.
    void setTicked(int position, bool ticked);

    // Any of the ticked fields matches the word; empty when none is ticked.
    db::Sql GetSQL(const QString& word) const;

private:
    QString keyOf(int position) const;

    QString m_parentName;
    QList<Field> m_fields;
};
