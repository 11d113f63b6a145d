// The pole display that faces the customer. One that is dead is reported once, and tried again with every output.
#pragma once

#include <QString>

// The setting "DISPLAY_KIND". Nothing is written to any other kind.
enum class DisplayKind { Basic = 0, Cdp2532 = 1 };

struct DisplaySetup {
    int port = 0; // 0 for no display
    int width = 32;
    int lines = 2;
    bool countsBytes = true; // a Hangul syllable takes two positions
    DisplayKind kind = DisplayKind::Basic;
};

// From the settings and the session's options.
DisplaySetup storedDisplaySetup();

// Holds for every later output. It closes the port, and neither opens one nor writes.
void DisplayerInit(const DisplaySetup& setup);

// A label with its value at the right edge or, without a value, a centred text.
struct DisplayLine {
    QString text;
    QString value = {};
};

void DisplayerShow(const DisplayLine& first, const DisplayLine& second);
