/*
 * Draws a button picture from its SVG outline: the path kept for the icon is put into a 16 by 16
 * drawing in the theme's accent colour and rendered on a transparent pixmap.
 */
#include "grid/print/print_icons.h"

#include "platform/ui/theme.h"

#include <QMap>
#include <QPainter>
#include <QSvgRenderer>

QIcon printIcon(PrintIcon icon) {
    static const QMap<PrintIcon, QString> outlines{
        {PrintIcon::Next, "M6 3l5 5-5 5"},
        {PrintIcon::Previous, "M10 3l-5 5 5 5"},
        {PrintIcon::Zoom, "M2 6.5a4.5 4.5 0 1 0 9 0a4.5 4.5 0 1 0-9 0M10 10l4 4M4.5 6.5h4M6.5 4.5v4"},
        {PrintIcon::Print, "M4.5 5.5v-4h7v4M4.5 11.5h-3v-6h13v6h-3M4.5 9.5h7v5h-7z"},
        {PrintIcon::Setup, "M2 4.5h12M2 11.5h12M5.5 2v5M10.5 9v5"},
        {PrintIcon::Close, "M4 4l8 8M12 4l-8 8"},
        {PrintIcon::Portrait, "M3.5 1.5h9v13h-9zM6 5h4M6 8h4M6 11h4"},
        {PrintIcon::Landscape, "M1.5 3.5h13v9h-13zM4 6.5h8M4 9.5h8"},
    };
    const QString svg = QString("<svg viewBox='0 0 16 16'><path d='%1' fill='none' stroke='%2' stroke-width='1.3' "
                                "stroke-linecap='round' stroke-linejoin='round'/></svg>")
                            .arg(outlines[icon], ui::color::accent.name());
    // Four pixels for each unit of the drawing, so the 1.3 stroke comes out 5.2 pixels wide.
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer(svg.toUtf8()).render(&painter);
    // Ended by hand, because the pixmap is turned into the returned icon while the painter still
    // exists.
    painter.end();
    return picture;
}
