// The program's one exception type and the standard error report.
#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <type_traits>

class Error : public std::exception {
public:
    // The general error numbers. The database layer has numbers of its own.
    enum Number {
        InvalidArgument = 5,
        Overflow = 6,
        OutOfRange = 9,
        Internal = 51,
        FileNotFound = 53,
        DeviceIo = 57,
        DiskFull = 61,
        DeviceUnavailable = 68,
        FileAccess = 75,
        PathNotFound = 76,
    };

    Error(int number, QString description);

    static Error invalidArgument();
    static Error overflow();
    static Error fileAccess(const QString& path, const QString& reason);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

// Shows "Error 5 (…) in procedure " followed by `where`, such as "InitApp of Module modMain".
void reportError(const std::exception& error, const QString& where);

// Runs `step` and reports its failure. Gives whether it succeeded or, when it has a result, that result if any.
template <class Step>
auto trap(const QString& where, Step&& step) {
    using Result = std::invoke_result_t<Step>;
    using Outcome = std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>>;
    try {
        if constexpr (std::is_void_v<Result>) {
            step();
            return Outcome(true);
        } else {
            return Outcome(step());
        }
    } catch (const std::exception& error) {
        reportError(error, where);
        return Outcome();
    }
}
