// What the start tells about the shop's file before anybody works in it: that it cannot be written, or is damaged.
#pragma once

// Once the file is open and before the login. A write that is rolled back tests the file, and whatever keeps it from
// being written is told in the words that the first scan would show. Then, unless the file records that it was
// found sound today, the engine's quick check runs on a connection of its own in another thread, so that nobody waits
// for it; the first PC to start on a day checks for the whole shop. Damage is told, and never recorded, so a
// damaged file is told at every start of every PC. Nothing is repaired.
void checkFileAtStart();

// Until the check is over; the program calls it before it ends.
void waitForFileCheck();
