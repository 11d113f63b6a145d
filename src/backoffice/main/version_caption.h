// The main window's title: the maker, the program with its version, and the home page if one is set.
#pragma once

#include <QString>

QString GetVersionCaption();
