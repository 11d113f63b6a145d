/*
 * Looks up and recognises Excel's error texts through one shared table, built at its first use.
 */
#include "platform/workbook/workbook_cell.h"

#include <QHash>

#include <algorithm>

namespace workbook {
namespace {

const QHash<quint8, QString>& errorTexts() {
    static const QHash<quint8, QString> texts{{0x00, "#NULL!"}, {0x07, "#DIV/0!"}, {0x0F, "#VALUE!"}, {0x17, "#REF!"},
                                              {0x1D, "#NAME?"}, {0x24, "#NUM!"},   {0x2A, "#N/A"}};
    return texts;
}

} // namespace

QString errorText(quint8 code) {
    // An unknown code, such as 0x01, gives "#VALUE!".
    return errorTexts().value(code, errorTexts()[0x0F]);
}

bool isErrorText(QStringView text) {
    // The whole text must match, so "#N/A!" does not.
    return text.startsWith(u'#') && std::ranges::any_of(errorTexts(), [&](const QString& error) { return error == text; });
}

} // namespace workbook
