// A writer of a database file in a process of its own, as a till or a tool on another PC: a test can kill it with
// SIGKILL in the middle of a transaction, or have it die at a chosen write of its commit, as a PC switched off would.
// It writes through this program's layer, which logs its blocks, or through the engine's own file system, as an
// older program does; with a cache of a few pages, so that a large transaction spills into the file before its end.
//
//     WriterProcess till(WriterProcess::Layer::Plain, file, password);
//     till.begin({"UPDATE item SET data = randomblob(3000)"}, WriterProcess::Ending::RollBack);
//     ... the file now holds pages of a transaction that is not committed ...
//     EXPECT_EQ(till.finish(), WriterProcess::Outcome::RolledBack);
#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

class WriterProcess {
public:
    enum class Layer {
        Program, // db::Connection
        Plain,   // the engine's "unix" file system: no log of the blocks
    };
    // How a transaction begun ends, at finish() or by itself a moment after its statements ran, so that a writer that
    // waits to be told never holds the file for long, whatever the other side does meanwhile.
    enum class Ending {
        Commit,
        RollBack,
        Killed,       // by SIGKILL, leaving its journal
        DiesInCommit, // by SIGKILL before the nth write of its commit, journal or file, if it comes to that
    };
    enum class Outcome { Pending, Committed, RolledBack, Died };

    // A copy of this process, which opens the file at its first order. None may be started while this process holds
    // a lock on the file: the copy would take the lock for its own.
    WriterProcess(Layer layer, const QString& file, const QString& password);
    WriterProcess(const WriterProcess&) = delete;
    WriterProcess& operator=(const WriterProcess&) = delete;
    ~WriterProcess(); // killed and reaped

    Layer layer() const { return m_layer; }

    // Begins a transaction and runs the statements in it. False when they had not run after a while, as when the
    // writer waits for a lock; it then goes on by itself.
    bool begin(const QStringList& statements, Ending ending, int nthWrite = 0);
    // Ends the transaction begun, as its ending says, and gives the outcome as far as it is known by then.
    Outcome finish();
    // Of the last transaction begun, as far as it is known now.
    Outcome outcome();
    // Reads the file, which plays back a journal that a killed writer left. False when it had not read in a while.
    bool look();

    bool isAlive();
    void kill();
    // What a statement of this writer met, such as a damaged file; empty when each ran.
    QString failure() const;

private:
    struct Shared;
    enum class Order { Begin, Finish, Look };

    [[noreturn]] void serve(const QString& file, const QString& password);
    bool give(Order order);
    bool waitUntilTaken(int order);
    void reap(int options);

    Layer m_layer;
    Shared* m_shared = nullptr;
    pid_t m_process = 0; // 0 once it has ended
    int m_given = 0;
};
