// How every window turns a typed word into a product: at once when one matches, through the picker when several do,
// and with the offer to register it when none does.
#pragma once

#include "controls/find_box.h"
#include "masterdata/pick_from_list.h"
#include "masterdata/products/product.h"

#include <QList>

#include <optional>

// Nothing when none was chosen. With OfferNew::Yes the user may also keep an unknown word without registering it:
// that gives the word as the name of blankProductCode.
std::optional<PickedProduct> LookupProduct(const QString& word, OfferNew offer = OfferNew::No);

// The same with ticks in the picker.
QList<PickedProduct> lookupProducts(const QString& word, OfferNew offer = OfferNew::No);

// LookupProduct as the finder box needs it.
FinderLookup productFinder();
