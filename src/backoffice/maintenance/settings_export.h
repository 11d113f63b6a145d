// Dated copies of this PC's settings in the DBS folder. They are merely encoded, so no password goes into them.
#pragma once

#include <QString>
#include <QStringList>

// Writes a file when the settings differ from the newest one, and holds the number of files at five. A file that cannot
// be written or removed is told as its trouble, once in a session.
// The further applications come before our own.
void RegBackUP(const QStringList& extraApps = {});

// The settings of these applications as one text.
QString RegLogWrite(const QStringList& applications);
