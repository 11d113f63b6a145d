/*
 * Builds the program's numbered exceptions and shows a caught one to the user; an exception of any
 * other type is reported under the number Internal.
 */
#include "platform/system/error.h"

#include "platform/ui/prompts.h"

// The UTF-8 bytes are kept as a member because what() returns a pointer into them.
Error::Error(int number, QString description)
    : m_number(number), m_description(std::move(description)), m_what(m_description.toUtf8()) {}

Error Error::invalidArgument() {
    return {InvalidArgument, "프로시저 호출 또는 인수가 잘못되었습니다."};
}

Error Error::overflow() {
    return {Overflow, "오버플로"};
}

Error Error::fileAccess(const QString& path, const QString& reason) {
    return {FileAccess, QString("파일에 접근할 수 없습니다: %1 (%2)").arg(path, reason)};
}

void reportError(const std::exception& error, const QString& where) {
    const auto* own = dynamic_cast<const Error*>(&error);
    const int number = own ? own->number() : Error::Internal;
    ui::showMessage(
        {.text = QString("Error %1 (%2) in procedure %3").arg(QString::number(number), error.what(), where)});
}
