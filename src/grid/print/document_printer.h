// Which printer prints each kind of document on this PC.
#pragma once

#include <QString>

enum class PrnKind {
    TaxInvoice = 0,
    TradeStatement = 1,
    DirectMail = 2,
    PlainA4 = 3,
    Receipt = 4,
    TransferSlip = 5,
    BarcodeLabel = 6,
    PurchaseOrder = 7,
    Own = 10, // named by the caller
    SupplierReturn = 11,
    BranchService = 12,
    OwnService = 13,
    OwnAssembly = 14,
    WorkOrder = 15,
    ReleaseNote = 16,
    PickingList = 17,
    FreightList = 18,
    DepositSlip = 19,
};

QString documentKindName(PrnKind kind, const QString& ownName = {});

// The device name; empty when the program's current printer prints this kind.
QString documentPrinter(PrnKind kind, const QString& ownName = {});
void saveDocumentPrinter(const QString& deviceName, PrnKind kind, const QString& ownName = {});
