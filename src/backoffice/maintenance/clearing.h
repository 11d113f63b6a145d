// Empties the shop's documents, as after trial entries. Customers, staff, offices and options always stay.
#pragma once

#include <functional>

enum class Clearing { Documents, DocumentsAndProducts };

constexpr int clearingSteps = 11;

// All or nothing; throws when it fails. `stepDone` runs inside the transaction, once for every step, skipped or not.
void clearData(Clearing what, const std::function<void()>& stepDone);
