// Empties the shop's documents, as after trial entries. Customers, staff, offices and options always stay.
#pragma once

#include <functional>

enum class Clearing { Documents, DocumentsAndProducts };

constexpr int clearingSteps = 11;

// In short transactions of whole documents, so that other tills can go on meanwhile; throws when one fails. What was
// deleted before stays deleted, and a second run finishes the work. `progress` hears how many of the steps are done,
// skipped ones too, in parts of a step, after each commit, outside any transaction; at the end it hears them all.
void clearData(Clearing what, const std::function<void(double stepsDone)>& progress);
