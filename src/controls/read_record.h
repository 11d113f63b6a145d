// What an edit window read of a stored record, and the one save that writes the window's entry only while the stored
// record is still as read. Records compare whole, as their loader gives them, so a loader reads only what the window
// shows and writes back: a column that the tills move by themselves, such as the running stock, would seem a change.
#pragma once

#include "platform/db/connection.h"
#include "platform/system/error.h"

#include <functional>
#include <optional>

// Whether a window adds a record or edits one that it reads.
enum class EditMode { Add = 1, Edit = 2 };

// What a save that checks its record came to.
enum class Saved {
    Written,    // the entry stands as stored; for one left as read, the other PC's change was taken and shown
    TheirsKept, // the user kept another PC's change, which the window shows; nothing written
    NotFound,   // the write found nothing to write; nothing written
    Deleted,    // another PC deleted the record meanwhile, which the user was told; nothing written
};

// A window's boxes for another PC's change: whether to write over it (true writes over), and the word on a deletion.
struct ChangeBoxes {
    bool (*writeOver)();
    void (*tellDeleted)();
};

// The back office's boxes; its question keeps the other PC's change by default. The till has its own.
bool askToWriteOverChange();
void tellDeletedMeanwhile();
inline constexpr ChangeBoxes backOfficeBoxes{&askToWriteOverChange, &tellDeletedMeanwhile};

template <class Record>
class ReadRecord {
public:
    using Load = std::function<std::optional<Record>()>;

    // What a window gives its save.
    struct Save {
        // Inside the save's transaction, while the stored record is as read or is to be written over: writes the
        // window's entry, and gives whether it found its row.
        std::function<bool()> write;
        // Shows the stored record once the transaction is over, when the window is to show the other PC's change.
        std::function<void(const Record&)> show;
        ChangeBoxes boxes = backOfficeBoxes;
        // The window's entry is as read. Another PC's change is then taken without a question, shown, and written as
        // the window would write its own: for a header that the window writes whether or not it was edited.
        bool untouched = false;
    };

    // Reads the record and keeps it as read. When there is none, a save is not checked; but one awaited (see
    // awaitRead) that is not found, or whose read fails, is missing, and a save then writes nothing.
    std::optional<Record> read(Load load) {
        m_load = std::move(load);
        m_read.reset();
        if (m_without == Without::Fault)
            m_without = Without::NotFound;
        m_read = m_load();
        return m_read;
    }

    // Keeps what was read earlier in another way; `load` reads it again.
    void keep(Record asRead, Load load) {
        m_load = std::move(load);
        m_read = std::move(asRead);
        m_without = Without::Write;
    }

    // For a new record, which no other PC can have changed. So it starts.
    void forget() { forget(Without::Write); }

    // For a record to edit: until it is read, a save is the window's fault, since it would write over another PC's
    // change unasked.
    void awaitRead() { forget(Without::Fault); }

    // What a window in that mode starts from, so that no way of opening it to edit skips the check.
    void startFor(EditMode mode) { mode == EditMode::Add ? forget() : awaitRead(); }

    // The record as read, if one was.
    const std::optional<Record>& asRead() const { return m_read; }

    // Each try is one transaction: it looks at the stored record, writes only while that is as read, and then reads
    // the record again as this PC stored it, for the next save. A change found is asked about after the rollback,
    // and the stored record becomes the one read: the user writes over it (and is asked again should yet another
    // change have come) or keeps it, which the window then shows. What `write` throws comes out after the rollback.
    Saved save(const Save& steps) {
        if (!m_read && m_without == Without::Fault)
            throw Error(Error::Internal, "수정할 자료를 읽지 않고 저장하려 했습니다.");
        if (!m_read && m_without == Without::NotFound)
            return Saved::NotFound;
        for (;;) {
            const std::optional<SinceRead> since = writeOnce(steps);
            if (!since)
                return Saved::NotFound;
            switch (*since) {
            case SinceRead::Unchanged:
                return Saved::Written;
            case SinceRead::Taken:
                steps.show(*m_read);
                return Saved::Written;
            case SinceRead::Deleted:
                steps.boxes.tellDeleted();
                return Saved::Deleted;
            case SinceRead::Changed:
                const bool writeOver = steps.boxes.writeOver();
                m_read = std::move(m_stored);
                if (!writeOver) {
                    steps.show(*m_read);
                    return Saved::TheirsKept;
                }
            }
        }
    }

private:
    // What a save does while no record is kept as read.
    enum class Without {
        Write,    // a new record, or none was awaited: the write goes unchecked
        Fault,    // awaited and not yet read
        NotFound, // awaited, and not found or not readable
    };

    void forget(Without without) {
        m_load = {};
        m_read.reset();
        m_without = without;
    }

    enum class SinceRead { Unchanged, Taken, Changed, Deleted };

    // One transaction. Nothing when the write found nothing to write.
    std::optional<SinceRead> writeOnce(const Save& steps) {
        db::Transaction transaction;
        SinceRead since = sinceRead();
        if (since == SinceRead::Changed && steps.untouched) {
            m_read = std::move(m_stored);
            since = SinceRead::Taken;
        }
        if (since == SinceRead::Changed || since == SinceRead::Deleted)
            return since;
        if (!steps.write())
            return std::nullopt;
        if (m_load)
            m_read = m_load();
        transaction.commit();
        return since;
    }

    SinceRead sinceRead() {
        if (!m_read)
            return SinceRead::Unchanged;
        m_stored = m_load();
        return !m_stored ? SinceRead::Deleted : *m_stored == *m_read ? SinceRead::Unchanged : SinceRead::Changed;
    }

    Load m_load;
    std::optional<Record> m_read;
    std::optional<Record> m_stored; // as the last look found it
    Without m_without = Without::Write;
};
