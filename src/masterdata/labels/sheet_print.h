// Prints labels on sheets of stickers in an ordinary printer.
#pragma once

#include "masterdata/labels/label.h"

#include <QList>

class QComboBox;

// One document on the program's printer, from that cell of the first sheet on; cells count from 1. Gives the labels
// it left out because their barcode cannot be drawn. Throws when the printer fails.
QList<Label> PrintBarCodeSheet(const QList<Label>& labels, int startCell);

// The cell numbers of the chosen paper. The user's choice stays while their number does.
void FillStartPosList(QComboBox* list);
