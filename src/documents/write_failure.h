// A document is written in several steps and one transaction. A step that fails says what the user is to be told,
// and that is shown once everything has been rolled back.
#pragma once

#include "platform/db/sql.h"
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

// What a window has on show is no longer stored: another PC deleted the document, or the line of a row. The window
// then shows what is stored, so that none of its rows stands for a line it did not read.
class GoneMeanwhile : public WriteFailure {
public:
    using WriteFailure::WriteFailure;
};

// For a write of lines under a document that a window holds by its code: one no longer stored was deleted on another
// PC (this PC's own deletions let go of the code), and GoneMeanwhile says so, so that no line is written under a
// header that is gone.
void requireDocument(const db::Sql& table, const QString& code);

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
// `gone` follows a GoneMeanwhile.
bool tryWriting(const QString& text, const std::function<void()>& write, const std::function<void()>& gone = {});

inline const QString headerNotStoredText = "자료 저장중 Master에서 오류가 발생했습니다.";
