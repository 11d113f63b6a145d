// Fills the interfaces through which a folder calls one that comes after it.
#pragma once

// Start-up does this before any window is made; so do the tools and the tests that run whole windows.
void wireProgram();
