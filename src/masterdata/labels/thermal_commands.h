// Turns labels into TSPL, the command language of the thermal printer. Every line ends with CR LF.
#pragma once

#include "masterdata/labels/label.h"
#include "masterdata/labels/thermal_settings.h"

#include <QPoint>

#include <optional>

enum class PriceOnLabel { No, Yes };

// The commands of one run, with the settings as they stand when it starts.
class ThermalCommands {
public:
    explicit ThermalCommands(PriceOnLabel price) : m_withPrice(price == PriceOnLabel::Yes) {}

    static QString Print_Setup();
    // All copies of the label. With several labels across, the next product goes on where this one ends.
    QString commandsFor(const Label& label);
    // Prints a strip that is only partly filled; empty when there is none.
    QString finish() const;

private:
    static std::optional<QPoint> placeOf(const ThermalText& text);

    QString Print_Row(const Label& label) const;
    QString Print_RowMulti(const Label& label);
    bool showsPrice(const Label& label) const { return m_withPrice && label.price != 0; }
    QString textLine(std::optional<QPoint> place, const QString& text, qint64 offset = 0) const;
    QString barcodeLine(const QString& content, qint64 offset = 0) const;

    bool m_withPrice;
    std::optional<QPoint> m_name = placeOf(thermal::name);
    std::optional<QPoint> m_spec = placeOf(thermal::spec);
    std::optional<QPoint> m_price = placeOf(thermal::price);
    QString m_font = thermal::font();
    QString m_barcodeType = thermal::barcodeType();
    QPoint m_barcode{thermal::barcodeX.read(), thermal::barcodeY.read()};
    int m_barcodeHeight = thermal::barcodeHeight.read();
    int m_labelsAcross = thermal::labelsAcross.read();
    int m_columnPitch = thermal::columnPitch.read();
    int m_placedOnStrip = 0;
};
