/*
 * Reads and changes the product classes in the table gproduct. Saving and deleting check their
 * rules and write within one transaction, and what stands in the way is returned as an enum for
 * the caller to put into words.
 */
#include "masterdata/products/class_store.h"

#include "core/codes.h"
#include "core/query_builders.h"
#include "core/session.h"
#include "platform/db/db.h"

db::Sql classListQuery() {
    return "SELECT code, name FROM gproduct" + db::where({commonOrOwnOffice("ocode")}) + " ORDER BY name, code";
}

bool mayChangeClass(const QString& code) {
    const db::Value owner = db::value({"SELECT ocode FROM gproduct WHERE code = ?", code});
    // A missing class passes, so that saving or deleting it goes on, touches no row and returns
    // Missing instead of NotOurs.
    return owner.isNull() || owner.integer() == g_nOfficeCode;
}

QString productClassName(const QString& code) {
    return db::value({"SELECT name FROM gproduct WHERE code = ?", code}).text();
}

QString nextClassCode() {
    return GetMaxNumericCode("gproduct", "code", 4);
}

ClassSave SaveProductClass(QString& code, const QString& name) {
    if (name.isEmpty())
        return ClassSave::NameEmpty;
    db::Transaction transaction;
    if (!code.isEmpty() && !mayChangeClass(code))
        return ClassSave::NotOurs;
    // The class's own row is left out, or saving it under its present name would be refused as
    // taken.
    if (ExistsWhere("gproduct", "name", name, {"code <> ?", code}))
        return ClassSave::NameTaken;

    const QString saved = code.isEmpty() ? nextClassCode() : code;
    if (code.isEmpty())
        db::insert("gproduct", {{"code", saved}, {"ocode", g_nOfficeCode}, {"name", name}});
    else if (db::update("gproduct", {{"name", name}}, {"code = ?", code}) == 0)
        return ClassSave::Missing;
    transaction.commit();
    // Set after the commit, so if a statement throws, the caller's code is still empty and a new
    // try adds the class.
    code = saved;
    return ClassSave::Saved;
}

bool classHasProducts(const QString& code) {
    return ExistsWhere("product", "gcode", code);
}

ClassDeletion deleteProductClass(const QString& code) {
    db::Transaction transaction;
    if (!mayChangeClass(code))
        return ClassDeletion::NotOurs;
    if (classHasProducts(code))
        return ClassDeletion::HasProducts;
    if (db::exec({"DELETE FROM gproduct WHERE code = ?", code}) == 0)
        return ClassDeletion::Missing;
    transaction.commit();
    return ClassDeletion::Deleted;
}
