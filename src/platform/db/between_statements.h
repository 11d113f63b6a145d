// What this thread does between two statements of a long piece of work: between two short transactions, between two
// slices of a long read, and while the slices' readers run. The application object lets the windows paint there, so
// that every long job keeps its window drawn, its bar moving and the clock going.
#pragma once

#include <functional>

namespace db {

// Set once, by the application object; the database knows nothing of windows.
void setBetweenStatements(std::function<void()> work);

// Runs that work, unless a transaction is open: what a timer did meanwhile would be written with the job's work, and
// the tills would wait for it.
void betweenStatements();

} // namespace db
