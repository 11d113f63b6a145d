// Makes shops to try, picture and measure the program with. The same plan and moment give the same shop.
//
// Product N has the code N in six digits and the barcode barcodeOf(N); low numbers sell most. The members have the
// customer codes from "000001", and the suppliers follow them. Every staff password is empty.
#pragma once

#include <QDateTime>
#include <QString>

namespace shop {

struct Plan {
    int products;
    int members;
    int suppliers;
    int days;
    int sales; // of four lines on average
};

constexpr Plan demoPlan{.products = 240, .members = 60, .suppliers = 8, .days = 100, .sales = 2400};
constexpr Plan largePlan{.products = 50'000, .members = 9'800, .suppliers = 200, .days = 730, .sales = 250'000};

// Raise it when the generated rows change, so that a large shop kept by the benchmark is made anew.
constexpr int generatorVersion = 1;

// Makes a new file, and throws when it exists or cannot be written. Leaves g_oConn as it was. The trade ends at
// `until`: its last day has only what would have happened by then.
void generate(const QString& file, const QString& password, const Plan& plan, const QDateTime& until);

// Opens the file as the program would after the administrator's login. Throws when it cannot.
void openAsAdministrator(const QString& file, const QString& password);

// Generates the demo shop up to now as DBS/dbMain.mdb of the program folder, and opens it so.
void openDemoShop();

} // namespace shop
