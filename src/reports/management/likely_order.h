// Puts a year's rows nearly in the order that sortRows() gives them, which it then only has to confirm.
#pragma once

#include "reports/frame/report_rows.h"

#include <vector>

// By the cells at these positions: texts by their bytes as the engine compares codes, numbers by value. That differs
// from sortRows() only for letters outside A to Z, so follow it with sortRows(), which is quick on rows in order and
// mends the rest. Rows with texts and numbers at one position are left as they are.
void sortByBytes(ReportRows& rows, const std::vector<int>& positions);
