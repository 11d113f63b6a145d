// The check that every program of the shop makes before it opens a shop.
#pragma once

// False, after a message that names each settings file that cannot be read and where it was kept, when the program
// must end: without its settings a client would work in a shop of its own. Nothing else is written or changed.
bool settingsAreReadable();
