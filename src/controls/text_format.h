// The kinds of text a text box takes, and how each is written while it is typed and when it is left.
#pragma once

#include <QString>

enum class InputType { Any, Number, Letters, Telephone, Time, MaskedDigits };
enum class LetterCase { AsTyped, Upper, Lower };
enum class ImeMode { Any, Korean, Latin, Off };

struct TextFormat {
    InputType AcceptType = InputType::Any;
    int MaxLength = 0; // in bytes of code page 949; 0 for no limit
    bool ShowSeparate = false;
    int DecPlace = 0;
    LetterCase ConvertCase = LetterCase::AsTyped;
    ImeMode IMEMode = ImeMode::Any;
    bool password = false;

    bool isAmount() const { return AcceptType == InputType::Number && ShowSeparate; }
    bool accepts(QChar typed) const;
};

// The usual formats: make<HCText>("txtName", field::korean(40)).
namespace field {

constexpr TextFormat text(int bytes = 0) {
    return {.MaxLength = bytes};
}

constexpr TextFormat korean(int bytes = 0) {
    return {.MaxLength = bytes, .IMEMode = ImeMode::Korean};
}

constexpr TextFormat latin(int bytes = 0) {
    return {.MaxLength = bytes, .IMEMode = ImeMode::Latin};
}

constexpr TextFormat password(int bytes = 0) {
    return {.MaxLength = bytes, .IMEMode = ImeMode::Off, .password = true};
}

// A whole number without thousands separators.
constexpr TextFormat number(int digits = 0) {
    return {.AcceptType = InputType::Number, .MaxLength = digits};
}

constexpr TextFormat amount(int decimals = 0) {
    return {.AcceptType = InputType::Number, .ShowSeparate = true, .DecPlace = decimals};
}

constexpr TextFormat telephone(int bytes = 0) {
    return {.AcceptType = InputType::Telephone, .MaxLength = bytes};
}

// A time of day, read as every time box reads it; the box cannot be left with what is no time.
constexpr TextFormat time() {
    return {.AcceptType = InputType::Time};
}

} // namespace field

// With thousands separators and exactly that many decimals.
QString amountText(double amount, int decimals);

// Rewrites an amount that is being typed in that form. The caret keeps its place
// among the digits. A text that is no number stays.
void formatTypedAmount(QString& text, int& caret, int decimals);

// "0212345678" becomes "02-1234-5678". Digits too few for their area code are reported and given back bare.
QString FormatTelNo(const QString& text);

// "1425" becomes "14:25", as every time box reads it (typedTime, common/checks.h). A text that is no time stays as it
// is: the box refuses to be left with it (HCText).
QString FormatTime(const QString& text);

// What a field of that type holds once it has been left.
QString finishedText(const QString& text, InputType type);
