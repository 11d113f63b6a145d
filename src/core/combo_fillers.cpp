/*
 * Each entry carries its stored code or number as item data, so a choice is read from there and
 * not from the caption or the index, which shifts when an entry for all comes first.
 */
#include "core/combo_fillers.h"

#include "platform/db/db.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

// The number is the caption's place in the list, so reordering captions changes what gets stored.
// With the entry for all, the first caption is at index 1 and still carries 0.
void fillNumbered(QComboBox* combo, AllEntry all, const QStringList& captions) {
    combo->clear();
    if (all == AllEntry::With)
        combo->addItem({});
    for (int number = 0; number < captions.size(); ++number)
        combo->addItem(captions[number], number);
}

void setListSize(QComboBox* combo, int width, int visibleEntries) {
    combo->view()->setMinimumWidth(width);
    combo->setMaxVisibleItems(visibleEntries);
}

} // namespace

void FillProdGroupCombo(QComboBox* combo, AllEntry all, int selected) {
    const db::Recordset classes =
        db::query("SELECT code, name FROM gproduct" + db::where({commonOrOwnOffice("ocode")}) + " ORDER BY name");
    // Cleared only after the query has succeeded, so a failed read leaves the old entries.
    combo->clear();
    if (all == AllEntry::With)
        combo->addItem("전체");
    for (const db::Row& row : classes)
        combo->addItem(row["name"].text(), row["code"].text());
    // The index counts the entry for all, so 0 selects that one when it is there.
    combo->setCurrentIndex(selected);
    setListSize(combo, 200, 16);
}

void FillCustKindCombo(QComboBox* combo, AllEntry all) {
    fillNumbered(combo, all, {"매입처", "고  객"});
    combo->setCurrentIndex(0);
}

void FillVatModeCombo(QComboBox* combo, AllEntry all) {
    fillNumbered(combo, all, {"0 계산안함", "1 부가세포함", "2 부가세별도"});
    combo->setCurrentIndex(-1);
}

void FillSearchModeCombo(QComboBox* combo, int selected) {
    // The order must follow the values of SearchMode, because chosenSearchMode() casts the number
    // back.
    fillNumbered(combo, AllEntry::Without,
                 {"*s*: 검색어를 포함", "s* : 검색어로 시작", "*s : 검색어로 끝남", "=  : 검색어와 일치"});
    combo->setCurrentIndex(selected);
    setListSize(combo, 167, combo->count());
}

SearchMode chosenSearchMode(const QComboBox* combo) {
    return static_cast<SearchMode>(combo->currentData().toInt());
}
