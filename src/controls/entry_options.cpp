/*
 * Colours a field while it has the focus; the options are read at each focus change, so they may
 * be set after this call.
 */
#include "controls/entry_options.h"

#include "platform/ui/input.h"
#include "platform/ui/theme.h"

void EntryOptions::applyFocusEffectTo(QWidget* field) {
    const auto paint = [this, field](const QColor& color) {
        if (FocusEffect)
            ui::setColors(field, color);
    };
    ui::onFocusIn(field, [this, paint] { paint(FocusEffectParam); });
    ui::onFocusOut(field, [paint] { paint(ui::color::field); });
}
