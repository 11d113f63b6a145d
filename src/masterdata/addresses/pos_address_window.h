// The sale screen's small address search, over the parcel-number file dbPost.mdb.
#pragma once

#include "controls/pos/pos_window.h"
#include "controls/text_box.h"
#include "masterdata/addresses/address.h"
#include "platform/db/connection.h"
#include "platform/sheet/sheet.h"

class fPZipcode : public PosWindow {
public:
    enum class Found { Nothing = 0, Taken = 1, UserChooses = 2 };

    // Warns and closes when the file is missing; it then finds nothing.
    fPZipcode();

    // Searches at once for a town district or a postal code. A single hit is taken without showing the window.
    Found InitForm(const QString& sData);
    void RefreshSheet();

    // Empty until a row has been taken. The address ends before the parcel number.
    QString Post() const { return m_taken.postalCode; }
    QString Addr() const { return m_taken.text; }

private:
    void onLoad() override;
    void onActivate() override;
    void SearchAddress();
    void PickCurrentRow();
    bool TakeRow(int row);

    HCText* m_input = make<HCText>("txtInput", field::korean());
    Sheet* m_list = make<Sheet>("spList");
    db::Connection m_file;
    Address m_taken;
};

// All that a postal-code button of the sale screen does: searches for what `postalCode` holds, fills both fields and
// goes on to `next`. When nothing is found it says so, empties the postal code and goes to the address.
void posZipFieldLookup(HCText* postalCode, HCText* address, QWidget* next);
