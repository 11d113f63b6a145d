// Ties controls to the places where their values are stored, so that a window loads and saves them from one table.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <vector>

// Where a value is kept.
enum class OptionStore {
    Office, // table options, for the user's office
    Common, // table options, for all offices
    Pc,     // this PC's settings, section Config
    Van,    // this PC's shared settings, section VAN정보
};

// A control whose state reads as a stored text: a tick as "1", a choice as its position.
struct OptionControl {
    OptionControl(QLineEdit* field);
    OptionControl(QCheckBox* box);
    OptionControl(QComboBox* list);
    OptionControl(QButtonGroup* buttons);
    // A text field that is stored as the number it starts with.
    static OptionControl number(QLineEdit* field);

    std::function<void(const QString&)> show;
    std::function<QString()> read;
};

struct OptionBinding {
    OptionStore store;
    QString key;
    OptionControl control;
    QString whenMissing;
};

class OptionBindings {
public:
    void load(const std::vector<OptionBinding>& bindings);
    // Takes in the values that another window has stored since.
    void reloadChanged();

    // A control that the user left alone keeps the stored value, even one it cannot show. The database's values are
    // stored together, and this PC's only after them. False after a message.
    bool save() const;

private:
    struct Loaded {
        OptionBinding binding;
        QString stored;
        QString shown;

        void show(const QString& storedValue);
        QString value() const;
    };

    std::vector<Loaded> m_loaded;
};
