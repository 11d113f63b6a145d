// The product classes (대분류). Each belongs to an office; those of the head office are common to all.
// A failing statement is thrown.
#pragma once

#include "platform/db/sql.h"

#include <QString>

// The code and name of the classes that the user's office sees, by name.
db::Sql classListQuery();

// Only the office that owns a class may rename or delete it; any office may when the class is missing.
bool mayChangeClass(const QString& code);

QString productClassName(const QString& code); // "" when it is missing
QString nextClassCode();

enum class ClassSave { Saved, NameEmpty, NameTaken, Missing, NotOurs };

// Renames the class or, when `code` is empty, adds one for the user's office and gives its code there.
// Names are unique over all offices. A class of another office is NotOurs (mayChangeClass), whoever asks.
ClassSave SaveProductClass(QString& code, const QString& name);

bool classHasProducts(const QString& code);

enum class ClassDeletion { Deleted, HasProducts, Missing, NotOurs };
ClassDeletion deleteProductClass(const QString& code);
