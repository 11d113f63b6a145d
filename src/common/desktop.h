// The desktop's own services: opening a file, picking a picture or a colour.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

void OpenWithShell(const QString& path);

// Both give nothing when cancelled. Without a filter, such as "All (*)", pictures are offered.
std::optional<QString> PickPictureFile(const QString& title, const QString& fileName = {}, const QString& filter = {});
std::optional<QColor> PickColor(const QString& title, const QColor& initial);
