// A document is written in several steps and one transaction. A step that fails says what the user is to be told,
// and that is shown once everything has been rolled back.
#pragma once

#include "platform/system/error.h"

#include <QString>

#include <functional>
#include <optional>

// Its description is the sentence for the user.
class WriteFailure : public Error {
public:
    explicit WriteFailure(const QString& text, std::optional<Error> cause = {})
        : Error(cause ? cause->number() : InvalidArgument, text), m_cause(std::move(cause)) {}

    // The database's own error, unless the step merely did not find its row.
    const std::optional<Error>& cause() const { return m_cause; }

private:
    std::optional<Error> m_cause;
};

// Runs the step, and gives a failure that has no sentence yet this one.
template <class Step>
auto failingWith(const QString& text, Step&& step) {
    try {
        return step();
    } catch (const WriteFailure&) {
        throw;
    } catch (const Error& error) {
        throw WriteFailure(text, error);
    }
}

// For windows: false after showing why the write failed, with `text` unless one of its steps has a sentence.
bool tryWriting(const QString& text, const std::function<void()>& write);

inline const QString headerNotStoredText = "자료 저장중 Master에서 오류가 발생했습니다.";
