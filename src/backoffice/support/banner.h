// The coloured head of a dialog: a title over one line of explanation, with the program's icon.
#pragma once

#include <QWidget>

QWidget* banner(const QString& title, const QString& line);
