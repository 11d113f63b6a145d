// The pages of the maker's web host.
#pragma once

#include <QString>
#include <QUrl>

// Empty while no host is set.
QUrl makerPage(const QString& path);

// Opens the page in the browser; false after saying that no host is set.
bool openMakerPage(const QString& path);
