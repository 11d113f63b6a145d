// A stored sale with its valid lines, as the cart, the payment and the receipt read it. Every call throws on failure.
#pragma once

#include "core/records.h"

#include <QList>
#include <QString>

#include <optional>

struct SaleLine {
    QString code; // within its sale, from "0001"
    QString productCode;
    QString barcode;
    QString name;
    QString spec;
    bool taxFree = false;
    double price = 0;
    double quantity = 0;
    double supply = 0;
    double vat = 0;
    double points = 0; // earned

    double total() const { return supply + vat; }
};

// What pays for a sale. Whatever these leave of its lines is credit.
struct Tenders {
    double cash = 0;
    double card = 0;
    double discount = 0;
    double points = 0;
    double coupon = 0;

    double withoutCash() const { return card + discount + points + coupon; }
    double sum() const { return cash + withoutCash(); }
};

struct SaleRecord {
    QString code; // empty until it is stored
    SaleState state = SaleState::Open;
    int officeCode = 0;
    QString customerCode = walkInCustomerCode;
    QString date;
    QString time;
    Tenders tenders;    // the cash is what was kept, without the change
    QString cardNumber; // masked
    QList<SaleLine> lines;

    bool hasMember() const { return !customerCode.isEmpty() && customerCode != walkInCustomerCode; }
    bool isUnpaid() const { return state == SaleState::Open || state == SaleState::Held; }

    double sumOf(double SaleLine::*figure) const;
    double total() const;
    double credit() const;
};

// Without the marker line and the returned ones.
std::optional<SaleRecord> loadSale(const QString& code);

// Writes the sums of the lines into the header.
void storeLineSums(const SaleRecord& sale);

// What the till shows and prints of a customer. The figures leave out `saleLeftOut`.
struct Member {
    QString name;
    QString card;
    QString telephone;
    QString mobile;
    QString address;
    double balance = 0;
    double points = 0;
};

// Nothing for the walk-in customer, whose account is most of the shop's sales and of no use to anyone.
std::optional<Member> loadMember(const QString& customerCode, const QString& saleLeftOut = {});

// "콜라 외 2건" for three lines.
QString itemSummary(const QString& name, int lineCount);
