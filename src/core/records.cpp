/*
 * Gives the table names, the line condition and the change stamp that other SQL is built from;
 * "sale" leads to "sale_detail".
 */
#include "core/records.h"

#include "platform/system/clock.h"

db::Sql headerTable(TradeKind kind) {
    return kind == TradeKind::Sale ? "sale" : "buy";
}

db::Sql lineTable(TradeKind kind) {
    return headerTable(kind) + "_detail";
}

db::Sql isLine(const QString& documentCode, const QString& lineCode) {
    return {"gcode = ? AND code = ?", documentCode, lineCode};
}

QString changeStamp() {
    return sys::now().toString("yyyyMMdd HHmmss");
}
