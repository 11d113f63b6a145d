// Chooses one staff member, for the staff fields of the reports.
#pragma once

#include "common/field_values.h"
#include "grid/frames/list_window.h"

// The choice goes into the lookup mailbox.
class FrmStaff_sel : public ListWindow {
public:
    static constexpr int ColCode = 1;
    static constexpr int ColName = 2;

    FrmStaff_sel();

    // Lists those whose whole name is the one in the search box; with that empty, everybody.
    void Refresh_Sheet() override;

    HCText* const txtInput = make<HCText>("txtInput", field::korean());

private:
    void onLoad() override;
    void add();
    void ChooseRow(int row);
};

// The staff member of that name: at once when there is one, from the picker when there are several.
std::optional<CodeName> FindUserInListOrAdd(const QString& name);
