/*
 * Blanks the exchange records and deletes the signature picture, but leaves the chosen company,
 * kind and test flag alone.
 */
#include "van/records.h"

#include "platform/system/paths.h"

#include <QFile>

void ClearVanData() {
    g_tVanReq = {};
    g_tVanRes = {};
    g_tKisReq = {};
    g_tKisRes = {};
    g_tFdReq = {};
    g_sSignData.clear();
    g_sKsnetId.clear();
    QFile::remove(van::signatureFile());
}

QString van::signatureFile() {
    return sys::programPath("sign.bmp");
}
