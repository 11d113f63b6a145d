// Reading the companies' replies into g_tVanRes.
#pragma once

#include "van/plugin/plugin.h"
#include "van/records.h"

#include <QString>

// Codes 16 and 17 are read from the reply itself; for the others the plug-in has named the fields.
void ParseVanResponse(const QString& reply, const van::Values& fields);

// An approval also puts its card, number and date into g_tVanReq.
void ParseVan16Response(const QString& reply);
void ParseVan17Response(const QString& reply);

// The fields of g_tKisRes as one text.
QString JoinKisReply();

namespace van {

KisReply splitKisReply(const QString& reply);

} // namespace van
