// Ties controls to the places where their values are stored, so that a window loads and saves them from one table.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/options.h"

#include <functional>
#include <vector>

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
    QWidget* widget = nullptr; // where a value that is refused is typed
};

struct OptionBinding {
    OptionBinding(OptionStore store, QString key, OptionControl control, QString whenMissing);
    // One that holds a number, shown as its default when missing unless `whenMissing` says otherwise.
    OptionBinding(const NumberOption& number, OptionControl control, const std::optional<QString>& whenMissing = {});

    OptionStore store;
    QString key;
    OptionControl control;
    QString whenMissing;
    const NumberOption* number = nullptr; // a value that its reader would not use is refused
};

class OptionBindings {
public:
    void load(const std::vector<OptionBinding>& bindings);
    // Takes in the values stored since by another window, of every option or of the one named.
    void reloadChanged(const QString& key = {});

    // Of the database's options only those changed here are written, together, so that another PC's change to the
    // rest stays; where one of them was changed there too since it was read, the user is asked as the edit dialogs
    // ask. This PC's options are stored only after them, and a control that the user left alone keeps the stored
    // value, even one it cannot show, unless it is a number that the option may not hold: that is shown as the
    // default that the session uses instead, and stored so. A number that the option may not hold is refused where
    // it was typed, and its control is handed to `reveal` before it takes the focus. False after a message, or when
    // the user keeps another PC's change.
    bool save(const std::function<void(QWidget*)>& reveal = {});

private:
    struct Loaded {
        OptionBinding binding;
        QString stored;
        QString shown;
        bool unusable = false; // stored as a number that the option may not hold

        void show(const QString& storedValue);
        bool changed() const { return unusable || binding.control.read() != shown; }
        QString value() const;
    };

    std::vector<Loaded> m_loaded;
};
