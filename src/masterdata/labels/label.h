// What is printed on a label, whichever printer prints it, and where the label settings are kept.
#pragma once

#include <QString>

// One product of the print list.
struct Label {
    QString name;
    QString spec;
    QString barcode;
    double price = 0;
    QString priceText; // as the list shows it
    int copies = 0;
};

// In settings::shared(); thermal labels and sheets have different keys.
inline const QString labelSettingsSection = QStringLiteral("바코드프린터");
