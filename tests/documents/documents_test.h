// A shop with two products and a working customer finder.
#pragma once

#include "core/lookups.h"
#include "documents/lines/line_entry_window.h"
#include "masterdata/customers/customer_lookup.h"
#include "support/sheet_drivers.h"
#include "support/shop_test.h"

class DocumentsTest : public ShopTest {
protected:
    // The members at the end of the class are filled in before this body runs, so the products and
    // parties exist by the time the finder can be asked. The lookup is set outside the fixture and
    // would outlive it, which is why the destructor takes it out again.
    DocumentsTest() {
        const auto find = [](const FindRequest& request) {
            return LookupCustomer(request.text, TradeKind(request.FilterVal), OfferNew::No);
        };
        setFinderLookup(FindKind::Customer, {.find = find, .nameOf = GetCustTName});
    }

    ~DocumentsTest() override { setFinderLookup(FindKind::Customer, {}); }

    static void enter(LineEntryWindow& window, int row, int column, const QString& text) {
        clickCell(*window.spList, row, column);
        press(Qt::CTRL | Qt::Key_A); // a click into the open cell only places the caret
        type(text + '\n');
    }

    static QString totals(const QWidget& window, const QString& name = "spSum") {
        return rowText(control<Sheet>(window, name), 1);
    }

    QString stock() const { return rowsOf({"SELECT nstock FROM product WHERE code IN (?, ?)", cola, milk}).join('|'); }

    // Everything that a write may touch.
    static QStringList books() {
        QStringList rows;
        // Whole rows are read, so a change in any column of these tables shows in a comparison.
        for (const char* table :
             {"buy", "buy_detail", "sale", "sale_detail", "orders", "orders_detail", "product", "customer"})
            rows += rowsOf("SELECT * FROM " + db::Sql(table));
        return rows;
    }

    // A statement to fail, and the sentence that follows the database's own error.
    struct Fault {
        const char* statement;
        // Several messages are parted by "|" and expected one after the other, so a message cannot
        // hold that character itself.
        const char* message;
    };

    // For each fault, act() must raise the failure messages and leave the books as they were. The
    // snapshot is taken once, before the first fault, so a trace left by an earlier pass shows
    // too. expectBefore may be empty; it queues the prompts that come ahead of the failure.
    void expectNothingStored(const QList<Fault>& faults, const std::function<void()>& expectBefore,
                             const std::function<void()>& act) {
        const QStringList before = books();
        for (const Fault& fault : faults) {
            SCOPED_TRACE(fault.statement);
            if (expectBefore)
                expectBefore();
            prompts.expectMessage(statementFailure);
            for (const QString& message : QString(fault.message).split('|'))
                prompts.expectMessage(message);
            failStatements(fault.statement);
            act();
            stopFailing();
            prompts.verify();
            EXPECT_EQ(books(), before);
        }
    }

    const QString cola = addProduct("콜라", 1100, {{"bprice", 550}, {"pices", 12}, {"pdany", "캔"}});
    const QString milk = addProduct("우유", 2000, {{"bprice", 1500}, {"taxmode", 0}});
    const QString supplier = addSupplier("한빛유통", {{"taxmode", "1"}});
    const QString member = addCustomer("김민준");
};
