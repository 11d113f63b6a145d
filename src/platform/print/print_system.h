// The printers installed on this PC. Tests put a fake in its place.
#pragma once

#include "platform/print/print_job.h"

#include <QStringList>

#include <optional>

class QWidget;

class PrintSystem {
public:
    virtual ~PrintSystem() = default;

    virtual QStringList printerNames() const = 0;
    // Empty when no printer is installed.
    virtual QString defaultPrinter() const = 0;
    // The printer's paper, upright, with the margins that it cannot print in; A4 for an unknown printer.
    virtual QPageLayout paper(const QString& printerName) const = 0;

    // `name` when such a printer is installed, otherwise the default printer.
    QString installedOrDefault(const QString& name) const;

    // Prints on `installedOrDefault(printerName)`. Throws when there is no printer or it fails.
    void print(const PrintJob& job, const QString& printerName);

    // Lets the user pick a printer and its paper; the system's default stays. Throws when there is no printer.
    std::optional<QString> setUpPrinter(QWidget* parent, const QString& printerName);

private:
    virtual void send(const PrintJob& job, const QString& printerName) = 0;
    virtual std::optional<QString> showSetup(QWidget* parent, const QString& printerName) = 0;

    QString requirePrinter(const QString& name) const;
};

PrintSystem& printSystem();
