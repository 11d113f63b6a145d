// How reports find a field or a cell by its name. The names are our own tables', so a name is found as they spell it,
// exactly; of two of a name the last counts, which a look-up adds after a record's own cells.
#pragma once

#include <QStringList>

#include <optional>

// The place of the last of `names` that is `name`; none where none is.
std::optional<int> findName(const QStringList& names, QAnyStringView name);

// The same where one must be. A name that none has is a slip of ours, and throws the standard error that names it, in
// every build: a test that reaches it fails, and a shop's tills keep working, with no column left empty or wrong. Where
// no name is known, as of a recordset never read, there is no cell to miss, and the place is 0.
int placeOfName(const QStringList& names, QAnyStringView name);

// That error, for a name looked for among names of another kind.
[[noreturn]] void throwNoSuchName(QAnyStringView name);
