// The seventeen functions of the sale screen and the keys that this PC has given them.
#pragma once

#include <QString>

#include <array>
#include <optional>

class QKeyEvent;

// In the order in which a key is tested: of two functions with one key, the earlier runs.
enum class PosFunction {
    Pay,
    DeleteLine,
    Drawer,
    CancelAll,
    End,
    Quantity,
    Price,
    CashIn,
    CashOut,
    Hold,
    EarlierSales,
    AddMember,
    AddProduct,
    Status,
    Settings,
    BackOffice,
    EditProduct,
};

// A key as it is stored: "4 83" is Alt+S. The default is no key.
struct PosKey {
    enum Modifier { Shift = 1, Ctrl = 2, Alt = 4 };

    int modifiers = 0;
    int code = 0; // letters and digits by their capital's character code, F1 to F12 from 112, the pad's digits from 96

    static PosKey of(const QKeyEvent& event);
    static PosKey parse(const QString& stored);
    QString storedText() const;                                  // empty for no key
    bool isModifier() const { return code >= 16 && code <= 18; } // Shift, Ctrl or Alt alone

    bool operator==(const PosKey&) const = default;
};

// "F2", "A+S"; empty for most keys that cannot be given to a function.
QString GetKeyName(PosKey key);

struct PosFunctionInfo {
    PosFunction function;
    const char* caption;
    const char* setting; // in the section 환경설정
    PosKey defaultKey = {};
};

constexpr int posFunctionCount = 17;
const std::array<PosFunctionInfo, posFunctionCount>& posFunctions();
const PosFunctionInfo& infoOf(PosFunction function);

PosKey storedKey(PosFunction function);
void storeKey(PosFunction function, PosKey key);

// The keys as they were stored when it was made.
class FunctionKeys {
public:
    FunctionKeys();

    PosKey keyOf(PosFunction function) const { return m_keys[static_cast<size_t>(function)]; }
    // Enter never runs a function.
    std::optional<PosFunction> functionOf(const QKeyEvent& event) const;

private:
    std::array<PosKey, posFunctionCount> m_keys;
};

// The name of the key that leads to the back office, as the sale screen shows it.
inline QString g_sAdminKey;
