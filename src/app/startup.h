// The order in which the program comes to life, up to the login window.
#pragma once

#include "platform/system/instance_lock.h"

// True when the login window is on the screen; false, after a message, when the program must end.
bool Main(const sys::InstanceLock& lock);

// Releases the program-wide objects once the last window has closed.
void DestroyApp();
