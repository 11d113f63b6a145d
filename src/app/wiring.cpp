#include "app/wiring.h"

// One function for each interface, called from here.
void wireProgram() {}
