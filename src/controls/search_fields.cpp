#include "controls/search_fields.h"

#include "common/checks.h"
#include "common/file_trouble.h"
#include "platform/settings/store.h"

#include <algorithm>

namespace {

constexpr char section[] = "Config";

// Telephone numbers are stored with their dashes.
QString wordFor(const SearchFields::Field& field, const QString& word) {
    if (word.size() <= 4 || !field.column.text().startsWith("telno", Qt::CaseInsensitive))
        return word;
    const QString dashed = AddTelNoDashes(word);
    return dashed.size() < 5 ? word : dashed;
}

} // namespace

void SearchFields::AddFItem(const QString& caption, const db::Sql& column, SearchMode mode) {
    m_fields.append({caption, column, mode});
}

void SearchFields::SelDefFItem(int position) {
    if (!settings::own().find(section, keyOf(position)))
        m_fields[position].ticked = true;
}

void SearchFields::ReadSetting() {
    for (int position = 0; position < m_fields.size(); ++position) {
        if (settings::own().read(section, keyOf(position)) == "1")
            m_fields[position].ticked = true;
    }
}

int SearchFields::SelCount() const {
    return int(std::ranges::count_if(m_fields, &Field::ticked));
}

void SearchFields::setTicked(int position, bool ticked) {
    m_fields[position].ticked = ticked;
    rememberSetting(settings::own(), section, keyOf(position), ticked ? 1 : 0);
}

db::Sql SearchFields::GetSQL(const QString& word) const {
    QList<db::Sql> conditions;
    for (const Field& field : m_fields) {
        if (field.ticked)
            conditions << BuildSearchWhere(field.column, wordFor(field, word), field.mode);
    }
    return db::anyOf(conditions);
}

QString SearchFields::keyOf(int position) const {
    return m_parentName + '_' + QString::number(position);
}
