// Registering this till with First Data, and logging its sign pad on.
#pragma once

#include <QString>

// False after saying which step was refused.
bool FDExDeviceLogon(int port);

// Shows nothing, either way.
bool FDPosDownload(const QString& terminal, const QString& merchantInfo, const QString& businessNumber);
