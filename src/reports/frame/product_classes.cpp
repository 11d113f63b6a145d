#include "reports/frame/product_classes.h"

#include "platform/db/db.h"

namespace {

// As the engine folds a text to compare it without regard to case: only the Latin letters of ASCII.
QString foldedCode(const QString& code) {
    QString folded = code;
    for (QChar& letter : folded) {
        if (letter >= u'A' && letter <= u'Z')
            letter = QChar(letter.unicode() - u'A' + u'a');
    }
    return folded;
}

} // namespace

ProductClasses::ProductClasses() {
    for (const db::Row& record : db::query("SELECT code, name FROM gproduct"))
        m_names.insert(foldedCode(record[0].text()), CellValue(record[1]));
}

CellValue ProductClasses::nameOf(const QString& code) const {
    return m_names.value(foldedCode(code));
}

void ProductClasses::name(ReportRows& rows, int position) const {
    // The rows share few codes, each mostly as copies of one cell: a code's name is found once.
    QHash<QString, CellValue> byCode;
    for (ReportRow& row : rows) {
        CellValue& cell = row[position];
        if (cell.isEmpty())
            continue;
        const QString code = cell.text();
        auto known = byCode.constFind(code);
        if (known == byCode.cend())
            known = byCode.insert(code, nameOf(code));
        cell = *known;
    }
}
