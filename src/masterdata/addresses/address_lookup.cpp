/*
 * Runs the address window modally and turns its result into an optional address, which the two
 * field helpers write into a dialog. An empty postal code after closing means that nothing was
 * chosen. In that case both fields keep their text, and the helpers differ in where they put the
 * focus.
 */
#include "masterdata/addresses/address_lookup.h"

#include "common/focus.h"
#include "masterdata/addresses/address_window.h"

namespace {

bool lookUpInto(const QString& searchText, HCText* postalCode, HCText* address) {
    const std::optional<Address> chosen = AddressLookup(searchText);
    if (chosen) {
        postalCode->setText(chosen->postalCode); // first, since a new postal code empties the address
        address->setText(chosen->text);
    }
    return chosen.has_value();
}

} // namespace

std::optional<Address> AddressLookup(const QString& searchText) {
    auto& search = ui::window<frmZipcode>();
    // A text that is not empty is searched here already, before the window is shown modally.
    search.InitForm(searchText);
    search.showModal();
    search.close();
    if (search.Post().isEmpty())
        return std::nullopt;
    return Address{search.Post(), search.Addr()};
}

void fillAddressFields(HCText* postalCode, HCText* address, QWidget* next) {
    lookUpInto(postalCode->Text(), postalCode, address);
    SafeSetFocus(next);
}

void ZipFieldLookup(HCText* postalCode, HCText* address, QWidget* next) {
    SafeSetFocus(lookUpInto(dashedPostalCode(postalCode->Text()), postalCode, address) ? next : postalCode);
}
