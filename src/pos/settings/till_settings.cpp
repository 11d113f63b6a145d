/*
 * Reads single settings of this till from its own store.
 */
#include "pos/settings/till_settings.h"

#include "platform/settings/store.h"
#include "platform/text/number.h"

bool tillSwitch(const QString& key, bool fallback) {
    const std::optional<QString> stored = settings::own().find(tillSection, key);
    // The word True in any case counts, as does a number other than 0.
    return stored ? stored->compare("True", Qt::CaseInsensitive) == 0 || text::leadingNumber(*stored) != 0 : fallback;
}

bool carriesFloatOver() {
    return settings::own().read(tillSection, "이월금액", "1") == "0";
}
