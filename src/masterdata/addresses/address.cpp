/*
 * Puts the dash into bare six-digit postal codes and builds the paths of address files in the
 * program's DBS folder.
 */
#include "masterdata/addresses/address.h"

#include "platform/system/paths.h"
#include "platform/text/number.h"

QString dashedPostalCode(QString postalCode) {
    if (postalCode.size() == 6 && text::isDigits(postalCode))
        postalCode.insert(3, u'-');
    return postalCode;
}

QString addressFolder() {
    return sys::programPath("DBS");
}

QString addressFilePath(const QString& fileName) {
    return addressFolder() + u'/' + fileName;
}
