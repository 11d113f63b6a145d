// The fixture of everything that uses the database: an open copy of the empty shop as DBS/dbMain.mdb, with staff 1
// logged in at office 1 and POS "01".
//
//     const QString cola = addProduct("콜라", 1100, {{"bcode1", "8801"}});
//     addSale({{cola, 2}}, {{"ccode", addCustomer("김민준")}, {"cash_price", 1000}});
//     EXPECT_EQ(rowsOf("SELECT total, credit FROM sale"), QStringList{"2200|1200"});
#pragma once

#include "core/connection.h"
#include "core/options.h"
#include "core/records.h"
#include "core/session.h"
#include "platform/db/recordset.h"
#include "support/app_test.h"

#include <QStringList>

#include <optional>
#include <vector>

class ShopTest : public AppTest {
protected:
    ShopTest();
    ~ShopTest() override;

    struct Line {
        QString product;
        double quantity = 1;
        std::optional<double> price = {}; // else the product's
        db::Fields fields = {};
    };

    // Each stores a row under the next code and gives that code. `fields` add to the defaults or replace them.
    static int addOffice(const QString& name, const db::Fields& fields = {});
    static int addStaff(const QString& id, const db::Fields& fields = {}); // of the user's office, with both screens
    static QString addProductClass(const QString& name, const db::Fields& fields = {});
    static QString addProduct(const QString& name, double price = 1000,
                              const db::Fields& fields = {});                       // taxed, stock-managed
    static QString addCustomer(const QString& name, const db::Fields& fields = {}); // VAT included
    static QString addSupplier(const QString& name, const db::Fields& fields = {});

    // A completed document of now, with its marker line, sums and move of nstock. It is paid in cash unless `header`
    // names a tender; what the named tenders leave is its credit. {{"cash_price", 0}} is all on credit.
    static QString addSale(const QList<Line>& lines, const db::Fields& header = {});
    static QString addPurchase(const QList<Line>& lines, const db::Fields& header = {});

    // Fills the session from that staff member and their office, and reads the options.
    static void logInAs(int staffCode);
    static void logInAtNewBranch();

    static double runningStock(const QString& productCode); // nstock

    // Each row's fields joined by "|".
    static QStringList rowsOf(const db::Sql& sql);
    static QStringList rowsOf(const db::Recordset& rows);
    static QStringList rowsOf(const std::vector<db::Row>& rows, const QStringList& fields);

    // Every statement whose text contains the fragment fails, once `spared` of them have run. "COMMIT" is one too.
    static void failStatements(const QString& fragment, int spared = 0);
    static void stopFailing();

    static inline const QString statementFailure = "statement made to fail"; // the description of that error

private:
    static QString addDocument(TradeKind kind, const QList<Line>& lines, const db::Fields& header);
};
