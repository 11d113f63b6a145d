// The request messages of every VAN company, built from the live records. The empty text means: nothing to send.
#pragma once

#include "van/kinds.h"

#include <QString>

// The request of g_nVanCode for g_nVanKind. For the KS-NET pad it takes the signature on the way.
QString BuildVanRequest();

QString BuildVan16Request();
QString BuildVan17Request();

// g_tKisReq and g_tFdReq as the one text that is logged.
QString BuildKisRequestText(VanKind kind);
QString BuildFdRequestText(VanKind kind);

// 1, 0 or -1.
int GetSign(double value);

namespace van {

inline const QString fdSoftId = QStringLiteral("GJWIRGLLO___");
inline const QString fdSoftTag = QStringLiteral("__NNAX__");

QString kiccRequest();
QString ksnetRequest();
QString niceRequest();
QString starPosRequest();
QString jtNetRequest();
QString kisRequest();
QString firstDataRequest();
QString kcpRequest();
QString ksnetCatRequest();
QString van11Request();
QString van12Request();
QString van13Request();

// What StarPos opens a terminal with.
QString openingRequest(const QString& terminal, const QString& businessNumber, const QString& areaCode);

} // namespace van
