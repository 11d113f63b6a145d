// The address search as the back office's dialogs use it.
#pragma once

#include "masterdata/addresses/address.h"

#include <optional>

class HCText;
class QWidget;

// Searches for the text and lets the user choose. Nothing when the window is closed without a choice.
std::optional<Address> AddressLookup(const QString& searchText);

// Searches for what `postalCode` holds and writes the choice into both fields; the focus goes to `next` in any case.
void fillAddressFields(HCText* postalCode, HCText* address, QWidget* next);

// The same, but six digits are searched as "123-456", and without a choice the focus returns to the postal code.
void ZipFieldLookup(HCText* postalCode, HCText* address, QWidget* next);
