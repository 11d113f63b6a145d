// The list of the maker's servers: fetched at every start, kept in a file, and handed to other programs in config.ini.
#pragma once

#include "common/json.h"

#include <QString>

#include <optional>

inline std::optional<JsonValue> g_oServerList;

// The setting Config / WebHost: the maker's home page and downloads, as "host" or "host:port". Empty unless set.
QString makerWebHost();

// Asks the host of the setting Config / ServerListHost, if there is one, and stores the list it sends.
// True when it answered with a JSON object, even one that brought no list. Gives up within two seconds.
bool UpdateServerAddressFile(const QString& user = {});

void LoadServerAddresses();

// Empty when the list has no server of exactly that name.
QString GetServerHost(const QString& name);

// A host that the list lacks keeps its earlier value. Throws when the file cannot be written.
void writeConfigIni();
