// What the start tells about the shop's file before anybody works in it: that it cannot be written, or is damaged.
#pragma once

// Shows the message of the first write when the file takes none, as on a read-only share. False then.
bool sayWhenReadOnly();

// The engine's quick check of the file, at the first start of the day on this PC and at every start while it finds
// damage. It reads on a connection of its own in another thread, so that nobody waits for it, and the user is told
// when it has found damage. It repairs nothing.
void checkFileInBackground();

// Until the check is over; the program calls it before it ends.
void waitForFileCheck();
