/*
 * Describes a single screen in a temporary JSON file and points Qt's offscreen platform at it
 * through the environment. Qt reads that variable when the application object is made, so this has
 * to come first.
 */
#include "platform/ui/offscreen.h"

#include <QDir>

namespace ui {

namespace {

// Qt complains of everything that a desktop would have provided.
void printUnlessNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR"))
        fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

OffscreenDisplay::OffscreenDisplay(QSize size) : m_description(QDir::tempPath() + "/zkshopx-screen") {
    const QString description = R"({"windowFrameMargins": false, "screens": [{"name": "shop", "x": 0, "y": 0,
        "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    // The file gets its unique name on opening, so fileName() is asked for only afterwards.
    m_description.open();
    m_description.write(description.arg(size.width()).arg(size.height()).toUtf8());
    // Writes the buffered text out; the file itself remains until this object is destroyed.
    m_description.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(m_description.fileName()));
    qInstallMessageHandler(printUnlessNoise);
}

} // namespace ui
