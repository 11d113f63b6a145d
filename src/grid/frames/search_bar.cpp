#include "grid/frames/search_bar.h"

#include "core/combo_fillers.h"
#include "core/query_builders.h"
#include "platform/ui/form.h"

#include <QHBoxLayout>

SearchBar::SearchBar(std::vector<SearchKey> keys, int preselected) : m_keys(std::move(keys)) {
    for (const SearchKey& key : m_keys)
        cmbFindKey->AddItem(key.caption);
    cmbFindKey->setListIndex(preselected);
    FillSearchModeCombo(cmbFindOP);
    htName->setMinimumWidth(90);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    ui::Row{"검색(F3) :", ui::named(cmbFindKey, "cmbFindKey", "검색구분(Shift+F3)"),
            ui::grow(ui::named(htName, "htName", "검색어(F3)")), ui::named(cmbFindOP, "cmbFindOP", "검색연산(Ctrl+F3)")}
        .addTo(*layout);
}

db::Sql SearchBar::condition() const {
    if (htName->Text().isEmpty() || cmbFindKey->ListIndex() < 0)
        return {};
    return BuildSearchWhere(m_keys[cmbFindKey->ListIndex()].columns, htName->Text(), chosenSearchMode(cmbFindOP));
}
