// An open table of places among values that its user keeps: a year's report finds tens of thousands of codes and
// groups, and a hashed container of texts would make a text of each.
#pragma once

#include <QtGlobal>

#include <utility>
#include <vector>

class PlaceTable {
public:
    struct Slot {
        quint32 hash = 0;
        int place = -1; // none
    };

    explicit PlaceTable(size_t count = 0) : m_slots(sizeFor(count)) {}

    // The slot of the value of this hash for which `isValue(place)` holds, or the free one where it would go.
    template <class IsValue>
    Slot& slotOf(quint32 hash, IsValue isValue) {
        const size_t mask = m_slots.size() - 1;
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            Slot& known = m_slots[slot];
            if (known.place < 0 || (known.hash == hash && isValue(known.place)))
                return known;
        }
    }
    // The place of that value, or -1 for none.
    template <class IsValue>
    int placeOf(quint32 hash, IsValue isValue) const {
        return const_cast<PlaceTable*>(this)->slotOf(hash, isValue).place;
    }
    // Fills the free slot that slotOf() gave, and makes room once half the slots are full.
    void add(Slot& free, quint32 hash, int place) {
        free = {hash, place};
        if (2 * ++m_count > m_slots.size()) {
            std::vector<Slot> full(2 * m_slots.size());
            std::swap(full, m_slots);
            for (const Slot& slot : full) {
                if (slot.place >= 0)
                    slotOf(slot.hash, [](int) { return false; }) = slot;
            }
        }
    }

private:
    static size_t sizeFor(size_t count) {
        size_t size = 16;
        while (size < 2 * count)
            size *= 2;
        return size;
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};
