/*
 * Remembers a printer's device name for each kind of document in the program's own settings.
 * Reading and saving build the same key from the kind's name, so both must be given the same kind
 * and own name to meet.
 */
#include "grid/print/document_printer.h"

#include "platform/settings/store.h"

#include <QMap>

namespace {

// The name is part of the key, as in "영수증_Printer". Renaming a kind therefore loses the printer
// chosen for it.
QString settingKey(PrnKind kind, const QString& ownName) {
    return documentKindName(kind, ownName) + "_Printer";
}

} // namespace

QString documentKindName(PrnKind kind, const QString& ownName) {
    static const QMap<PrnKind, QString> names{
        {PrnKind::TaxInvoice, "세금계산서"},
        {PrnKind::TradeStatement, "거래명세표"},
        {PrnKind::DirectMail, "DM"},
        {PrnKind::PlainA4, "A4일반"},
        {PrnKind::Receipt, "영수증"},
        {PrnKind::TransferSlip, "대체전표"},
        {PrnKind::BarcodeLabel, "바코드라벨"},
        {PrnKind::PurchaseOrder, "발주서"},
        {PrnKind::SupplierReturn, "매입처반품"},
        {PrnKind::BranchService, "지사AS"},
        {PrnKind::OwnService, "자체AS"},
        {PrnKind::OwnAssembly, "자체완조립"},
        {PrnKind::WorkOrder, "라온하임_작업지시서"},
        {PrnKind::ReleaseNote, "라온하임_출고증"},
        {PrnKind::PickingList, "모란_피킹리스트"},
        {PrnKind::FreightList, "청솔_주문화물리스트"},
        {PrnKind::DepositSlip, "입금표"},
    };
    // A kind missing from the map gets an empty name, and its key would be the bare "_Printer".
    return kind == PrnKind::Own ? ownName : names.value(kind);
}

QString documentPrinter(PrnKind kind, const QString& ownName) {
    return settings::own().read("Config", settingKey(kind, ownName));
}

void saveDocumentPrinter(const QString& deviceName, PrnKind kind, const QString& ownName) {
    settings::own().write("Config", settingKey(kind, ownName), deviceName);
}
