// Trouble with a file that the work can do without: a log, a remembered choice, a file that is not what it should be.
#pragma once

#include "platform/system/error.h"

#include <QList>
#include <QSet>
#include <QString>

namespace settings {
class Store;
}

// Tells the trouble once in a session for each file, naming the file and the reason, and returns: the work goes on.
// The box waits until no transaction, long job or other box is under way, so it never holds the tills nor cuts into
// what the user is answering.
// A reason may itself say what the program does about the file, as for those beside the database that it leaves alone.
enum class AfterTheTrouble { WorkGoesOnWithout, AsTheReasonSays };
void tellFileTrouble(const QString& path, const QString& reason,
                     AfterTheTrouble after = AfterTheTrouble::WorkGoesOnWithout);
// The reason is the error's description, which may name the file itself.
void tellFileTrouble(const QString& path, const Error& error);

// Writes a setting that only remembers a convenience, such as a choice, a position or a value last used: one that
// cannot be written is told as its file's trouble.
void rememberSetting(const settings::Store& store, const QString& section, const QString& key, const QString& value);
void rememberSetting(const settings::Store& store, const QString& section, const QString& key, int value);

// What this session has told and has still to tell. Tests put their own in place with sys::Override, so that each
// starts a session of its own.
class FileTroubles {
public:
    void tell(const QString& path, const QString& reason, AfterTheTrouble after);

private:
    struct Trouble {
        QString path;
        QString reason;
        AfterTheTrouble after;
    };

    static void tellWaiting();

    QSet<QString> m_told; // told, or waiting to be
    QList<Trouble> m_waiting;
};
