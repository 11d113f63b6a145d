// What all of the program's entry fields have in common.
#pragma once

#include <QColor>

class QWidget;

struct EntryOptions {
    // Whether Enter and the arrow keys move between fields.
    bool AutoTab = true;
    // Whether the field takes the colour below while it has the focus; it is white afterwards.
    bool FocusEffect = false;
    QColor FocusEffectParam{255, 224, 192};

protected:
    void applyFocusEffectTo(QWidget* field);
};
