#include "common/stored_tick.h"

#include "common/file_trouble.h"
#include "platform/settings/store.h"

#include <QCheckBox>

bool StoredTick::read() const {
    return settings::own().readInt(section, key, byDefault) != 0;
}

void StoredTick::write(bool ticked) const {
    rememberSetting(settings::own(), section, key, ticked);
}

void StoredTick::keepIn(QCheckBox* box) const {
    box->setChecked(read());
    QObject::connect(box, &QCheckBox::clicked, box, [tick = *this](bool ticked) { tick.write(ticked); });
}
