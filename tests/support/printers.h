// How GoogleTest shows Qt's values in a failure.
#pragma once

#include <QColor>
#include <QDate>
#include <QDebug>
#include <QRect>
#include <QString>

#include <ostream>

// Defines a PrintTo() for each Qt type listed, which GoogleTest finds by the argument's type and
// uses to show the value as QDebug writes it. They are inline because several sources include this
// header.
#define ZK_PRINT_THROUGH_QDEBUG(Type)                                                                                  \
    inline void PrintTo(const Type& value, std::ostream* out) {                                                        \
        *out << QDebug::toString(value).toStdString();                                                                 \
    }

ZK_PRINT_THROUGH_QDEBUG(QString)
ZK_PRINT_THROUGH_QDEBUG(QByteArray)
ZK_PRINT_THROUGH_QDEBUG(QDate)
ZK_PRINT_THROUGH_QDEBUG(QColor)
ZK_PRINT_THROUGH_QDEBUG(QPoint)
ZK_PRINT_THROUGH_QDEBUG(QSize)
ZK_PRINT_THROUGH_QDEBUG(QRect)

#undef ZK_PRINT_THROUGH_QDEBUG

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    // Writes the text bare, for messages built with <<, whereas QDebug puts quotes around it.
    return out << text.toStdString();
}
