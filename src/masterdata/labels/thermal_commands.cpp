/*
 * Builds the command text for labels from the settings that the object read when it was made. With
 * fewer than two labels across, Print_Row gives one complete block for each product and leaves the
 * copies to the PRINT command. Otherwise Print_RowMulti lays the copies side by side, and
 * m_placedOnStrip carries the next free column from one call to the next. So finish has to follow
 * the last label, or a partly filled strip would never be printed.
 */
#include "masterdata/labels/thermal_commands.h"

#include "common/byte_text.h"
#include "platform/text/number.h"

namespace {

constexpr qint64 dotsPerMillimeter = 8;
constexpr int textBytes = 22;

const QString clearImage = "CLS \r\n";
const QString printStrip = "PRINT 1,1\r\n";

// Nothing in the text can end the string or the command.
QString quoted(const QString& text) {
    // For example, 5" pipe becomes "5\["] pipe".
    return '"' + withoutControls(text).replace('"', R"(\["])") + '"';
}

QString fitted(const QString& text) {
    return LeftHan(text, textBytes);
}

// The price stands at the right end of the line, if there is room. A backslash is the printer's won sign.
QString specWithPrice(const Label& label) {
    const QString price = " \\" + label.priceText;
    // With the price text 1,000 the price takes 7 bytes and leaves 15. A spec of up to 15 bytes is
    // padded to fill them; a longer one is returned without the price.
    const int room = textBytes - LenHan(price);
    return LenHan(label.spec) <= room ? rpad(label.spec, room) + price : label.spec;
}

} // namespace

QString ThermalCommands::Print_Setup() {
    return QString("SIZE %1 mm,%2 mm\r\n"
                   "GAP %3 mm, 0 mm\r\n"
                   "HOME\r\n"
                   "DENSITY 8 \r\n"
                   "SPEED 2.0 \r\n"
                   "DIRECTION 0 \r\n"
                   "REFERENCE 0, 0 \r\n"
                   "SET CUTTER OFF \r\n"
                   "SET PEEL OFF \r\n")
        .arg(thermal::width.read())
        .arg(thermal::length.read())
        .arg(thermal::gap.read());
}

QString ThermalCommands::commandsFor(const Label& label) {
    return m_labelsAcross < 2 ? Print_Row(label) : Print_RowMulti(label);
}

QString ThermalCommands::finish() const {
    return m_placedOnStrip > 0 ? printStrip : QString();
}

std::optional<QPoint> ThermalCommands::placeOf(const ThermalText& text) {
    if (text.printed.read() != 1)
        return std::nullopt;
    return QPoint(text.x.read(), text.y.read());
}

QString ThermalCommands::Print_Row(const Label& label) const {
    // The barcode is handed over through the counter, so barcodeLine gets the bare name @1 here
    // and not a quoted text.
    QString commands = clearImage + "SET COUNTER @1 1\r\n@1=" + quoted(label.barcode) + "\r\n" +
                       textLine(m_name, fitted(label.name)) + textLine(m_spec, fitted(label.spec));
    if (showsPrice(label))
        commands += textLine(m_price, "\\ " + text::formatNumber(label.price, u"#,##0") + "원");
    return commands + barcodeLine("@1") + QString("PRINT 1,%1\r\n").arg(label.copies);
}

QString ThermalCommands::Print_RowMulti(const Label& label) {
    const QString name = fitted(label.name);
    const QString spec = fitted(showsPrice(label) ? specWithPrice(label) : label.spec);
    QString commands;
    for (int copy = 0; copy < label.copies; ++copy) {
        // Cleared at the first column alone, since clearing later would wipe the labels already
        // placed on the strip.
        if (m_placedOnStrip == 0)
            commands += clearImage;
        // With a pitch of 35 mm the second column starts 8 * 35 * 1 = 280 dots further right.
        const qint64 offset = dotsPerMillimeter * m_columnPitch * m_placedOnStrip;
        commands += textLine(m_name, name, offset) + textLine(m_spec, spec, offset) +
                    barcodeLine(quoted(label.barcode), offset);
        // Three across and four copies: the third copy returns to column 0 and prints the strip,
        // the fourth leaves 1, and the next product starts in the second column.
        m_placedOnStrip = (m_placedOnStrip + 1) % m_labelsAcross;
        if (m_placedOnStrip == 0)
            commands += printStrip;
    }
    return commands;
}

QString ThermalCommands::textLine(std::optional<QPoint> place, const QString& text, qint64 offset) const {
    if (!place)
        return {};
    // One arg call with all four values replaces the markers in a single pass, so a %1 inside a
    // product name stays as it is.
    return QString("TEXT %1,%2,%3 ,0,1,1,%4\r\n")
        .arg(QString::number(place->x() + offset), QString::number(place->y()), quoted(m_font), quoted(text));
}

QString ThermalCommands::barcodeLine(const QString& content, qint64 offset) const {
    return QString("BARCODE %1,%2,%3,%4,1,0,2,2,%5\r\n")
        .arg(QString::number(m_barcode.x() + offset), QString::number(m_barcode.y()), quoted(m_barcodeType),
             QString::number(m_barcodeHeight), content);
}
