// A print run on the thermal label printer.
#pragma once

#include "masterdata/labels/thermal_commands.h"

#include <QList>

// Shows its progress. The first failure ends the run and is reported once the port is closed.
void Print_Thermal(const QList<Label>& labels, PriceOnLabel price);
