/*
 * Moves option values between controls and four kinds of store. load reads each stored value and
 * remembers how its control shows it; save compares against that, so only real changes count. save
 * works in a fixed order: it refuses bad numbers, then writes the changed database options
 * together, and last writes this PC's settings. Callers must load before saving, since both save
 * and reloadChanged work on the loaded list.
 */
#include "backoffice/options/option_bindings.h"

#include "common/focus.h"
#include "common/messages.h"
#include "controls/read_record.h"
#include "controls/text_box.h"
#include "core/connection.h"
#include "core/options.h"
#include "platform/settings/store.h"
#include "platform/text/number.h"
#include "van/config.h"

namespace {

bool isInDatabase(const OptionBinding& option) {
    return option.store == OptionStore::Office || option.store == OptionStore::Common;
}

// Meaningful only for options that isInDatabase accepts, as everything but Common comes out as
// Office.
OptionScope scopeOf(const OptionBinding& option) {
    return option.store == OptionStore::Common ? OptionScope::Common : OptionScope::Office;
}

// save also calls this for database options, and then leaves the result unused.
std::pair<settings::Store, QString> sectionOf(const OptionBinding& option) {
    if (option.store == OptionStore::Van)
        return {settings::shared(), van::settingsSection};
    return {settings::own(), option.store == OptionStore::Till ? "환경설정" : "Config"};
}

QString storedValue(const OptionBinding& option) {
    if (option.store != OptionStore::Van)
        return storedOption(option.store, option.key, option.whenMissing);
    const auto [store, section] = sectionOf(option);
    return store.read(section, option.key, option.whenMissing);
}

} // namespace

OptionControl::OptionControl(QLineEdit* field) {
    // QLineEdit::setText is not virtual, so a field that is an HCText is called through its own
    // type. The cast is made once and both functions keep its result.
    auto* typed = qobject_cast<HCText*>(field);
    show = [=](const QString& value) { typed ? typed->setText(value) : field->setText(value); };
    read = [=] { return typed ? typed->Text() : field->text(); };
    widget = field;
}

// Any number but 0 ticks the box, yet a tick always reads as "1". A stored "2" therefore reads
// back as "1", which Loaded allows for.
OptionControl::OptionControl(QCheckBox* box)
    : show([box](const QString& value) { box->setChecked(text::leadingInt(value) != 0); }),
      read([box] { return QString::number(box->isChecked()); }),
      widget(box) {}

// A position beyond the end of the list leaves nothing chosen, and the list then reads as "-1".
OptionControl::OptionControl(QComboBox* list)
    : show([list](const QString& value) { list->setCurrentIndex(text::leadingInt(value)); }),
      read([list] { return QString::number(list->currentIndex()); }),
      widget(list) {}

OptionControl::OptionControl(QButtonGroup* buttons)
    : show([buttons](const QString& value) {
          // An id that no button has leaves the present choice alone. `widget` stays null for a
          // group, as it has no single control to focus.
          if (QAbstractButton* button = buttons->button(text::leadingInt(value)))
              button->setChecked(true);
      }),
      read([buttons] { return QString::number(buttons->checkedId()); }) {}

OptionControl OptionControl::number(QLineEdit* field) {
    OptionControl control(field);
    // Wraps the reader made by the constructor, so the text still comes from the right kind of
    // field.
    control.read = [typed = control.read] { return text::numberText(text::leadingNumber(typed())); };
    return control;
}

OptionBinding::OptionBinding(OptionStore store, QString key, OptionControl control, QString whenMissing)
    : store(store), key(std::move(key)), control(std::move(control)), whenMissing(std::move(whenMissing)) {}

OptionBinding::OptionBinding(const NumberOption& number, OptionControl control,
                             const std::optional<QString>& whenMissing)
    : OptionBinding(number.store, number.code, std::move(control), whenMissing.value_or(number.defaultText())) {
    // Only the address is kept, so the NumberOption must outlive the binding.
    this->number = &number;
}

void OptionBindings::Loaded::show(const QString& storedValue) {
    stored = storedValue;
    // What the session uses, so that the window never shows a number that the tills do not use.
    unusable = binding.number && !binding.number->valueOf(stored);
    binding.control.show(unusable ? binding.number->defaultText() : stored);
    // Read back from the control rather than copied from `stored`, because the two may differ.
    // This is what changed() compares with.
    shown = binding.control.read();
}

QString OptionBindings::Loaded::value() const {
    const QString present = binding.control.read();
    // If "2" is stored for a tick box and nobody touches it, present and shown are both "1" and
    // the result is still "2". After a click it is "0". An unusable number gives way to what the
    // control shows.
    return present == shown && !unusable ? stored : present;
}

void OptionBindings::load(const std::vector<OptionBinding>& bindings) {
    m_loaded.clear();
    for (const OptionBinding& binding : bindings) {
        m_loaded.push_back({binding});
        m_loaded.back().show(storedValue(binding));
    }
}

void OptionBindings::reloadChanged(const QString& key) {
    for (Loaded& option : m_loaded) {
        if (!key.isEmpty() && option.binding.key != key)
            continue;
        // An option whose stored value is the same keeps what the user has typed but not yet
        // saved. One that was stored anew is overwritten on screen.
        if (const QString stored = storedValue(option.binding); stored != option.stored)
            option.show(stored);
    }
}

bool OptionBindings::save(const std::function<void(QWidget*)>& reveal) {
    // Runs to the end before anything is written, so a refused number leaves every store
    // untouched.
    for (const Loaded& option : m_loaded) {
        const NumberOption* number = option.binding.number;
        if (!number || !option.changed() || number->valueOf(option.value()))
            continue;
        MsgInfo(number->refusal());
        if (reveal)
            reveal(option.binding.control.widget);
        SafeSetFocus(option.binding.control.widget);
        return false;
    }
    // These pointers stay valid because save does not add to or remove from m_loaded.
    std::vector<Loaded*> changed;
    for (Loaded& option : m_loaded) {
        if (isInDatabase(option.binding) && option.changed())
            changed.push_back(&option);
    }
    // The record as read is the stored value of each changed option, in that order.
    using Values = std::vector<QString>;
    Values asRead;
    for (const Loaded* option : changed)
        asRead.push_back(option->stored);
    ReadRecord<Values> read;
    // Hands over the values as first read, and a way to read them again now. Both lists follow the
    // order of `changed`, which lets `show` match them by index.
    read.keep(asRead, [&] {
        Values stored;
        for (const Loaded* option : changed)
            stored.push_back(storedValue(option->binding));
        return std::optional(stored);
    });
    const auto write = [&] {
        for (const Loaded* option : changed)
            SaveOption(option->binding.key, option->value(), scopeOf(option->binding));
        return true;
    };
    const auto show = [&](const Values& stored) { // the other PC's values, where they differ
        for (size_t index = 0; index < changed.size(); ++index) {
            if (stored[index] != changed[index]->stored)
                changed[index]->show(stored[index]);
        }
    };
    // Stays empty unless read.save returned a result. An empty optional differs from Written, so
    // that case ends in false as well.
    std::optional<Saved> saved;
    execInParts([&] { saved = read.save({.write = write, .show = show}); });
    if (saved != Saved::Written)
        return false;
    for (Loaded* option : changed) { // stored now: a second save, after this PC's part failed, asks nothing
        option->stored = option->shown = option->binding.control.read();
        option->unusable = false;
    }

    // The database part is already stored here, and a failure does not undo it.
    try {
        // These options are written whether changed or not. value() keeps the stored text of those
        // left alone.
        for (const Loaded& option : m_loaded) {
            if (const auto [store, section] = sectionOf(option.binding); !isInDatabase(option.binding))
                store.write(section, option.binding.key, option.value());
        }
        return true;
    } catch (const Error& error) {
        MsgError("이 컴퓨터의 설정을 저장하지 못했습니다.", error);
        return false;
    }
}
