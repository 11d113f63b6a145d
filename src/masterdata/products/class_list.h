// The grid of product classes that stands beside a product list.
#pragma once

#include "platform/sheet/sheet.h"

// Tells the user that products need a class first.
void showNoClassYet();

class ClassList : public Sheet {
public:
    // A list that is maintained ends in an empty row for a new class, and its names can be typed over.
    enum class Use { Choose, Maintain };

    explicit ClassList(Use use);

    // Sends no signals. The cursor stays in its row.
    void FillClassList();

    bool hasClasses() const { return lastFilledRow() > 0; }
    // Both are empty in the row for a new class.
    QString activeCode() const;
    QString activeName() const;

    // Checks, asks, and deletes the active class.
    void deleteActiveClass();

private:
    void allowEditing();
    void takeEdit(const CellEdit& edit);
    bool acceptsEdit(const CellEdit& edit);
    bool saveRow(int row);
    void keepEntryRow();

    Use m_use;
};
