/*
 * Reads and writes the thermal printer's settings in the label section of the shared store,
 * handing a default along with each read.
 */
#include "masterdata/labels/thermal_settings.h"

#include "masterdata/labels/label.h"
#include "platform/settings/store.h"

int ThermalNumber::read() const {
    return settings::shared().readInt(labelSettingsSection, key, fallback);
}

namespace thermal {

// Shared by barcodeType and saveBarcodeType, so that printing reads what the window saved.
constexpr char barcodeTypeKey[] = "바코드종류";

QString font() {
    return settings::shared().read(labelSettingsSection, "상품명폰트", "K");
}

QString barcodeType() {
    return settings::shared().read(labelSettingsSection, barcodeTypeKey, "128M");
}

void saveBarcodeType(const QString& type) {
    settings::shared().write(labelSettingsSection, barcodeTypeKey, type);
}

} // namespace thermal
