/*
 * Maps key presses to the functions of the till. PosKey::of turns an event into modifiers and a
 * code, FunctionKeys loads the stored or default key of each function, and functionOf looks the
 * pressed key up among them. The settings hold the same codes as text, so changing what codeOf
 * gives would break keys already stored.
 */
#include "pos/sale/function_keys.h"

#include "platform/settings/store.h"
#include "platform/text/number.h"
#include "platform/ui/input.h"
#include "pos/settings/till_settings.h"

#include <QKeyEvent>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int escapeCode = 27;
constexpr int firstPadDigitCode = 96;
constexpr int firstFunctionKeyCode = 112;
constexpr int namedFunctionKeys = 12;

constexpr PosKey functionKey(int number) {
    return {.code = firstFunctionKeyCode + number - 1};
}

struct SpecialKey {
    Qt::Key key;
    int code;
    const char* name = "";
};

// Searched by key in codeOf and by code in bareName. Where rows share a code, as with 13, the
// first supplies the name.
constexpr SpecialKey specialKeys[]{
    {Qt::Key_Backspace, 8, "BS"},
    {Qt::Key_Tab, 9},
    {Qt::Key_Return, 13, "Enter"},
    {Qt::Key_Enter, 13, "Enter"},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Escape, escapeCode, "Esc"},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33, "PageUp"},
    {Qt::Key_PageDown, 34, "PageDown"},
    {Qt::Key_End, 35, "End"},
    {Qt::Key_Home, 36, "Home"},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45, "Ins"},
    {Qt::Key_Delete, 46, "Del"},
};

// A 5 on the pad gives 101, the 5 above the letters 53. The signs stand in the order of their
// digits from 0, so ! at index 1 gives '1'. The limit below Key_Escape matters because the cast to
// char16_t drops the high bits: Key_Control, 0x01000021, would otherwise pass as !. Signs on the
// pad, such as *, are kept out by onPad.
int codeOf(const QKeyEvent& event) {
    const int key = event.key();
    const bool onPad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return onPad ? firstPadDigitCode + key - Qt::Key_0 : key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return functionKey(key - Qt::Key_F1 + 1).code;
    // With Shift, a digit key arrives as the sign above its digit.
    if (const qsizetype digit = QStringView(u")!@#$%^&*(").indexOf(QChar(char16_t(key)));
        digit >= 0 && key < Qt::Key_Escape && !onPad)
        return '0' + int(digit);
    const auto special = std::ranges::find(specialKeys, key, &SpecialKey::key);
    // 0 stands for a key that cannot be assigned; functionOf finds nothing for it.
    return special == std::end(specialKeys) ? 0 : special->code;
}

QString bareName(int code) {
    if (code >= firstFunctionKeyCode && code < firstFunctionKeyCode + namedFunctionKeys)
        return QString("F%1").arg(code - firstFunctionKeyCode + 1);
    if (code >= '0' && code <= 'Z')
        return QChar(code);
    const auto special = std::ranges::find(specialKeys, code, &SpecialKey::code);
    return special == std::end(specialKeys) ? "" : special->name;
}

} // namespace

PosKey PosKey::of(const QKeyEvent& event) {
    const auto bit = [&](Qt::KeyboardModifier modifier, Modifier value) {
        return event.modifiers().testFlag(modifier) ? value : 0;
    };
    return {bit(Qt::ShiftModifier, Shift) + bit(Qt::ControlModifier, Ctrl) + bit(Qt::AltModifier, Alt), codeOf(event)};
}

// Two numbers are modifiers and code, so "0 112" is plain F1; a single number is a code without
// modifiers.
PosKey PosKey::parse(const QString& stored) {
    const QStringList parts = stored.split(' ', Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return {.code = text::leadingInt(stored)};
    return {text::leadingInt(parts[0]), text::leadingInt(parts[1])};
}

QString PosKey::storedText() const {
    return code == 0 ? QString() : QString("%1 %2").arg(modifiers).arg(code);
}

QString GetKeyName(PosKey key) {
    if (key.isModifier())
        return {};
    const char* prefix = key.modifiers == PosKey::Shift  ? "S+"
                         : key.modifiers == PosKey::Ctrl ? "C+"
                         : key.modifiers == PosKey::Alt  ? "A+"
                                                         : "";
    return prefix + bareName(key.code);
}

const std::array<PosFunctionInfo, posFunctionCount>& posFunctions() {
    using enum PosFunction;
    // The rows must follow the order of PosFunction: infoOf uses the function as an index, and
    // functionOf turns a position back into a function.
    static constexpr std::array<PosFunctionInfo, posFunctionCount> table{{
        {Pay, "계    산", "계산", functionKey(1)},
        {DeleteLine, "한건취소", "삭제", functionKey(4)},
        {Drawer, "금 전 함", "금전함", functionKey(5)},
        {CancelAll, "전체취소", "전체취소", {.code = escapeCode}},
        {End, "종    료", "종료"},
        {Quantity, "수량변경", "수량변경", functionKey(3)},
        {Price, "단가변경", "단가변경", functionKey(2)},
        {CashIn, "시재입금", "시재입금"},
        {CashOut, "시재출금", "시재출금"},
        {Hold, "보    류", "보류"},
        {EarlierSales, "이전거래", "이전거래"},
        {AddMember, "회원등록", "회원등록"},
        {AddProduct, "상품등록", "상품등록"},
        {Status, "판매현황", "판매현황"},
        {Settings, "환경설정", "환경설정"},
        {BackOffice, "관리화면", "관리화면", functionKey(8)},
        {EditProduct, "상품수정", "포스단축키_상품수정", {PosKey::Alt, 'S'}},
    }};
    return table;
}

const PosFunctionInfo& infoOf(PosFunction function) {
    return posFunctions()[static_cast<size_t>(function)];
}

PosKey storedKey(PosFunction function) {
    const PosFunctionInfo& info = infoOf(function);
    // A stored text goes first, so a default changed in the table reaches only tills without a
    // setting of their own.
    const std::optional<QString> stored = settings::own().find(tillSection, info.setting);
    return stored ? PosKey::parse(*stored) : info.defaultKey;
}

void storeKey(PosFunction function, PosKey key) {
    settings::own().write(tillSection, infoOf(function).setting, key.storedText());
}

FunctionKeys::FunctionKeys() {
    // The keys are read once here; functionOf searches this copy, not the settings.
    std::ranges::transform(posFunctions(), m_keys.begin(), storedKey, &PosFunctionInfo::function);
}

std::optional<PosFunction> FunctionKeys::functionOf(const QKeyEvent& event) const {
    const PosKey key = PosKey::of(event);
    const auto found = std::ranges::find(m_keys, key);
    // Functions without a key are held with code 0, so without the first test an unknown key could
    // match one of them. Enter triggers no function, even if it is stored as a key. When two
    // functions share a key, the earlier row wins.
    if (key.code == 0 || ui::isEnter(event) || found == m_keys.end())
        return std::nullopt;
    return static_cast<PosFunction>(found - m_keys.begin());
}
