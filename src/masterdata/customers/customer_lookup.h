// From a typed word to one customer or supplier, for the finder box and other search fields.
#pragma once

#include "common/field_values.h"
#include "core/records.h"
#include "masterdata/pick_from_list.h"

#include <optional>

// The code and trade name of the one match, the user's choice among several, or the partner just registered.
std::optional<CodeName> LookupCustomer(const QString& word, TradeKind kind, OfferNew offer = OfferNew::No);

// The same among the suppliers, which its messages call subcontractors (외주).
std::optional<CodeName> lookupSubcontractor(const QString& word, OfferNew offer = OfferNew::No);
