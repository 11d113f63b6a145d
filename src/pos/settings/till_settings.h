// Settings of this PC's till that more than one window reads.
#pragma once

#include <QString>

inline const QString tillSection = QStringLiteral("환경설정");

// One that is stored as "True" or "False".
bool tillSwitch(const QString& key, bool fallback);

// The next cashier starts with what is in the drawer, and not with nothing.
bool carriesFloatOver();
