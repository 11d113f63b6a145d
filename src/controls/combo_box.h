// The drop-down list. Each item has a hidden code beside its caption, and nothing is selected until someone does so.
#pragma once

#include "controls/entry_options.h"
#include "core/combo_fillers.h"
#include "platform/db/sql.h"

#include <QComboBox>
#include <QStringList>

#include <optional>

// The helpers of common/choices.h work on it too. A position that the list lacks reads as empty or 0.
class HCCombo : public QComboBox, public EntryOptions {
    Q_OBJECT

public:
    explicit HCCombo(const QStringList& captions = {});
    ~HCCombo() override;

    // Whether the list drops when the field is entered.
    bool AutoShowItem = true;

    // At the end unless a position is given. A code that is a number is also the item's data.
    void AddItem(const QString& caption, const QString& code = {}, int position = -1);
    // Neither this nor AddItem() emits Click().
    void Clear();

    int ListCount() const { return count(); }
    int NewIndex() const { return m_newIndex; }
    QString List(int position) const { return itemText(position); }
    QString List2(int position) const { return itemData(position).toString(); }
    int ItemData(int position) const;
    // Each changes that one of the three and leaves the others.
    void setList(int position, const QString& caption);
    void setList2(int position, const QString& code);
    void setItemNumber(int position, int data);

    // The selected item: its position (-1 for none), caption, code and data.
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int position) { setCurrentIndex(position); }
    QString Text() const { return currentText(); }
    void setText(const QString& caption) { setCurrentText(caption); }
    QString Text2() const { return m_writtenText2.value_or(List2(currentIndex())); }
    // Selects nothing and changes no item: it holds until the selection changes.
    void setText2(const QString& code) { m_writtenText2 = code; }
    int ItemData() const { return ItemData(currentIndex()); }

    // The first such position, or -1. The selection stays when there is none.
    int FindItemData(int data) const;
    int FindCODE(const QString& code, bool select = true);

    // The least width and the greatest height of the dropped list, in twips.
    void SetListSize(int width, int height);

signals:
    // The selection has changed, by the user or by code.
    void Click();
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void dropList();
    bool handleListKey(QKeyEvent& event);

    int m_newIndex = -1;
    std::optional<QString> m_writtenText2;
};

// The data of the selected item.
int GetComboData(const HCCombo* combo, int fallback = 0);

// The rows of a table that has a numeric `code`.
struct ComboSource {
    db::Sql table;
    db::Sql field;
    AllEntry all = AllEntry::Without;
    db::Sql condition = {};
    db::Sql order = {};          // before the code
    QStringList extraItems = {}; // before the rows; like "전체" they have code 0
};

ComboSource everyOffice(AllEntry all = AllEntry::Without);
ComboSource ownOffice();

// Every office for the head office; for a branch, itself and the head office.
ComboSource officesInView(AllEntry all = AllEntry::Without);

// FillComboFromTable(cmbOffice, everyOffice(AllEntry::With)). Nothing is selected afterwards.
void FillComboFromTable(QComboBox* combo, const ComboSource& source);
