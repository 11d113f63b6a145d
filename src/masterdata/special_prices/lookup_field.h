// A filter field with a search button. Unlike the finder box it may be left at any time: a name that was not found is
// then dropped.
#pragma once

#include "common/field_values.h"
#include "controls/text_box.h"

#include <functional>
#include <optional>

class LookupField : public QWidget {
public:
    using Lookup = std::function<std::optional<CodeName>(const QString& word)>;

    explicit LookupField(Lookup lookup);

    // Empty unless a record has been chosen.
    const QString& code() const { return m_code; }

private:
    void lookUp();

    Lookup m_lookup;
    HCText* m_name = new HCText(field::korean());
    QString m_code;
};
