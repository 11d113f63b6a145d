#include "common/desktop.h"

#include "platform/system/launcher.h"
#include "platform/system/paths.h"
#include "platform/ui/prompts.h"

#include <QDir>
#include <QFileInfo>

void OpenWithShell(const QString& path) {
    sys::launcher().openDocument(path);
}

std::optional<QString> PickPictureFile(const QString& title, const QString& fileName, const QString& filter) {
    static QString lastFolder;
    if (lastFolder.isEmpty() || !QDir(lastFolder).exists())
        lastFolder = sys::programFolder();

    // A proposal whose own folder is gone keeps only its name.
    const QFileInfo proposed(QDir(lastFolder), fileName);
    const std::optional<QString> chosen = ui::prompts().file({
        .title = title,
        .start = fileName.isEmpty()        ? lastFolder
                 : proposed.dir().exists() ? proposed.filePath()
                                           : QDir(lastFolder).filePath(proposed.fileName()),
        .filter = filter.isEmpty() ? "Pictures (*.bmp *.jpg *.gif)" : filter,
    });
    if (chosen)
        lastFolder = QFileInfo(*chosen).path();
    return chosen;
}

std::optional<QColor> PickColor(const QString& title, const QColor& initial) {
    return ui::prompts().color(title, initial);
}
