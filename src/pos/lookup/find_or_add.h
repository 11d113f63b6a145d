// Turns what the cashier typed into a customer or a product: the only match, a pick among several, or a new one.
#pragma once

#include "common/field_values.h"

#include <optional>

enum class LookupKind { Customer = 0, Product = 1 };

// `productField` is the field of fPProd_Save that takes the text when the product has to be added; a product that is
// added this way comes back without its name. Nothing when the cashier chose nothing.
std::optional<CodeName> FindInListOrAdd(LookupKind kind, const QString& typed, int productField = 0);
