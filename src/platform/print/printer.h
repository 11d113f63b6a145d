// The program's printer: the surface that receipts, slips and label sheets are drawn on.
#pragma once

#include "platform/print/print_surface.h"

class Printer : public PrintSurface {
public:
    int copies = 1;
    // For this document only: what runs past the end of the paper continues on further sheets.
    bool continuous = false;

    // The selected printer, or the system's default. Empty when none is installed.
    QString deviceName() const;
    // Makes an installed printer the program's own from now on; any other name changes nothing.
    void select(const QString& name);

    // Sends what was drawn; nothing is printed before. When that fails it throws, and the document is gone.
    void endDocument();

private:
    QString m_selected;
};

Printer& printer();
