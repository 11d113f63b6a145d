// The search line of a list: the field to search, the word, and how it must match.
#pragma once

#include "controls/combo_box.h"
#include "controls/text_box.h"
#include "platform/db/sql.h"

#include <QWidget>

#include <vector>

struct SearchKey {
    QString caption;
    db::Sql columns; // one, or several with commas
};

class SearchBar : public QWidget {
public:
    SearchBar(std::vector<SearchKey> keys, int preselected);

    // Empty while no word is typed.
    db::Sql condition() const;

    HCCombo* const cmbFindKey = new HCCombo;
    HCText* const htName = new HCText(field::korean());
    HCCombo* const cmbFindOP = new HCCombo;

private:
    std::vector<SearchKey> m_keys;
};
