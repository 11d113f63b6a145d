// Which of the program's pictures goes with which command.
#pragma once

#include "platform/ui/theme.h"

#include <QIcon>
#include <QString>

using ui::picture;

// The picture of a button or tool bar command by its label, such as "저장" or "고객관리"; null for any other label.
QIcon labelPicture(const QString& label);

// The picture that a button of that name gets, such as "btnSave"; null for any other name.
QIcon buttonPicture(const QString& buttonName);

QIcon programIcon();
