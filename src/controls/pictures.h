// The program's own pictures, which are compiled in from resources/icons/.
#pragma once

#include <QIcon>
#include <QString>

// By file name without its ending, such as "save" or "calendar".
QIcon picture(const QString& name);

// The picture of a button or tool bar command by its label, such as "저장" or "고객관리"; null for any other label.
QIcon labelPicture(const QString& label);

// The picture that a button of that name gets, such as "btnSave"; null for any other name.
QIcon buttonPicture(const QString& buttonName);

QIcon programIcon();
