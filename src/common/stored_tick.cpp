#include "common/stored_tick.h"

#include "platform/settings/store.h"
#include "platform/system/error.h"

#include <QCheckBox>

bool StoredTick::read() const {
    return settings::own().readInt(section, key, byDefault) != 0;
}

void StoredTick::write(bool ticked) const {
    settings::own().write(section, key, ticked);
}

void StoredTick::keepIn(QCheckBox* box) const {
    box->setChecked(read());
    QObject::connect(box, &QCheckBox::clicked, box,
                     [box, tick = *this](bool ticked) { trap(box->objectName(), [&] { tick.write(ticked); }); });
}
