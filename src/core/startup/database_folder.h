// Where the shop database lies: in this PC's DBS folder or, for a client, on a network drive of the server's folder.
#pragma once

#include <QString>

// True from the moment start-up begins to look for the database.
inline bool g_bAppInit = false;

// 0 when the data lives on this PC; any other value makes it a client.
inline int g_nCSType = 0;

QString localDatabaseFolder();

// Stores the folder as given, such as "H:\DBS". g_sDBPath gets the path that it stands for on this machine.
void SetDBPath(const QString& folder);

// As SetDBPath() was last given it; at first the local one.
QString storedDatabaseFolder();

// How a client reaches its server.
struct ServerLink {
    QString path;
    QString drive; // "H:"
};
ServerLink storedServerLink();
void storeServerLink(const ServerLink& server);

// Sets g_sDBPath for this PC's role, mapping a client's drive anew when its folder is missing.
// False after a message.
bool findDatabaseFolder();

enum class RetryDrive { No, Yes };

// Maps the drive, or without one the first free letter from H, to a mounted share or a plain folder.
// Gives the drive ("H:"), or an empty text after a message. A retry takes the letter away from its present use.
QString ConnectNetDrive(const QString& remotePath, QString drive = {}, RetryDrive retry = RetryDrive::No);

// The system's mount holds the share's user name and password, so none is asked for here.
bool AddNetConnection(const QString& drive, const QString& remotePath);
bool CancelDrive(const QString& drive);
