// What an edit window read of a stored record, so that its save can find out whether another PC changed or deleted
// the record since. Records compare whole, as their loader gives them, so a loader reads only what the window shows
// and writes back: a column that the tills move by themselves, such as the running stock, would seem a change.
#pragma once

#include <functional>
#include <optional>

enum class SinceRead { Unchanged, Changed, Deleted };

template <class Record>
class ReadRecord {
public:
    using Load = std::function<std::optional<Record>()>;

    // Reads the record and keeps it as read. Without a record nothing is kept, and a save is not checked.
    std::optional<Record> read(Load load) {
        m_load = std::move(load);
        m_read = m_load();
        m_stored.reset();
        return m_read;
    }

    // For a new record, which no other PC can have changed.
    void forget() {
        m_load = {};
        m_read.reset();
        m_stored.reset();
    }

    // The record as read, if one was.
    const std::optional<Record>& asRead() const { return m_read; }

    // Looks at the stored record again. Call it inside the save's transaction, so that no other PC writes between
    // the look and the save.
    SinceRead sinceRead() {
        if (!m_read)
            return SinceRead::Unchanged;
        m_stored = m_load();
        return !m_stored ? SinceRead::Deleted : *m_stored == *m_read ? SinceRead::Unchanged : SinceRead::Changed;
    }

    // After a change was found: takes the record as that look found it for the one read, so that the next save is
    // checked against it, and gives it.
    const Record& takeStored() {
        m_read = m_stored;
        return *m_read;
    }

private:
    Load m_load;
    std::optional<Record> m_read;
    std::optional<Record> m_stored;
};

// The steps of a save that checks the record it read, for the frames of edit windows.
struct SaveAsRead {
    // The save's transaction: it looks at the stored record, writes only when that is Unchanged, and gives the look.
    std::function<SinceRead()> write;
    // After the transaction: these ask whether to write over another PC's change, and tell of a deletion.
    std::function<bool()> writeOver;
    std::function<void()> tellDeleted;
    // The stored record becomes the one read; the window shows it unless the user is writing over it.
    std::function<void(bool show)> takeStored;
};

// The back office's question before writing over another PC's change, which keeps that change by default, and its
// word on a record deleted meanwhile. The till asks in its own boxes.
bool askToWriteOverChange();
void tellDeletedMeanwhile();

// Writes again after each change that the user chose to write over, so that a change that comes meanwhile is asked
// about too. True when it wrote.
inline bool saveAsRead(const SaveAsRead& steps) {
    for (;;) {
        switch (steps.write()) {
        case SinceRead::Unchanged:
            return true;
        case SinceRead::Deleted:
            steps.tellDeleted();
            return false;
        case SinceRead::Changed:
            const bool writeOver = steps.writeOver();
            steps.takeStored(!writeOver);
            if (!writeOver)
                return false;
        }
    }
}
