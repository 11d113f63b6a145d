// What an address search hands back, and where its files lie (see docs/address-files.md).
#pragma once

#include <QString>

struct Address {
    QString postalCode;
    QString text;

    bool operator==(const Address&) const = default;
};

// Six digits become "123-456"; anything else stays as it is.
QString dashedPostalCode(QString postalCode);

// Always in the program folder, also on a PC whose shop database lies on a server.
QString addressFolder();
QString addressFilePath(const QString& fileName);
