// Hands the ticked rows of a grid to the SMS program, which is installed apart from ours, as a file of name,number
// lines.
#pragma once

#include "platform/sheet/cell_table.h"

#include <QString>

enum class MessageKind { Text, FaxOrVoice };

struct RecipientColumns {
    int tick;
    int name;
    int number; // may hold several, with commas
};

// True when the program was started, with or without a list. Every refusal has been shown.
bool TransFromSpread(const CellTable& grid, const RecipientColumns& columns, MessageKind kind = MessageKind::Text);

// Asks what to do at the first number that comes twice. False when the user cancelled or the file could not be written.
bool CreateTelListFile(const CellTable& grid, const QString& path, const RecipientColumns& columns);

// Empty, after a message, when the program is not installed.
QString FindSMSProgramFolder();
