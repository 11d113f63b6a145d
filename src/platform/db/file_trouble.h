// Files beside the database that the program leaves alone, such as a link where its log belongs, told once a session.
// The engine meets them deep inside a statement, on whatever thread runs it, so what hears of one shows it later,
// outside any transaction.
#pragma once

#include <QString>

#include <functional>

namespace db {

struct FileTrouble {
    QString path;
    QString what; // what stands there, and what the program does about it
};

// Before the first connection opens. What was told before is told again to it.
void onFileTrouble(std::function<void(const FileTrouble&)> hear);

// Told once a session for each path and what.
void tellFileTrouble(const FileTrouble& trouble);

} // namespace db
