// Small invented address files, for pictures and tests.
#pragma once

#include <QString>

namespace shop {

// dbPost.mdb: two towns that start with "새싹", and one "별빛면".
void makeParcelFile(const QString& path);

// A province's file: three addresses on "새싹로" in "가람구" and one on "3·1길" in "누리시 해솔구".
void makeRoadFile(const QString& path, const QString& province, const QString& version = "2024-01-31");

} // namespace shop
