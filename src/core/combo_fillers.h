// The entries of combo boxes that several windows share. Each entry's item data is its code or stored number.
#pragma once

#include "core/query_builders.h"

class QComboBox;

// Whether the list starts with an entry that has no code and stands for all.
enum class AllEntry { Without, With };

// The product classes that the user's office sees, by name. Throws when they cannot be read.
void FillProdGroupCombo(QComboBox* combo, AllEntry all = AllEntry::Without, int selected = 0);
void FillCustKindCombo(QComboBox* combo, AllEntry all = AllEntry::Without); // customer.chk; selects the first
void FillVatModeCombo(QComboBox* combo, AllEntry all = AllEntry::Without);  // a VatMode; selects nothing

void FillSearchModeCombo(QComboBox* combo, int selected = 0);
SearchMode chosenSearchMode(const QComboBox* combo); // Contains while nothing is selected
