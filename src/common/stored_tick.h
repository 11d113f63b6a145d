// A check box whose tick is one of this PC's settings.
#pragma once

#include <QString>

class QCheckBox;

// The key holds "1" or "0". A tick only remembers the user's choice, so one that cannot be written is told once as its
// file's trouble.
struct StoredTick {
    QString key;
    bool byDefault = false;
    QString section = "Config";

    bool read() const;
    void write(bool ticked) const;
    // Sets the box now, and stores each of the user's clicks from here on.
    void keepIn(QCheckBox* box) const;
};
