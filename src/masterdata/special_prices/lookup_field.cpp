#include "masterdata/special_prices/lookup_field.h"

#include "common/focus.h"
#include "platform/system/error.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"

#include <QHBoxLayout>
#include <QPushButton>

LookupField::LookupField(Lookup lookup) : m_lookup(std::move(lookup)) {
    auto* button = new QPushButton;
    button->setObjectName("btnCharge");
    button->setFocusPolicy(Qt::NoFocus); // or the click would drop the word to look for
    ui::skipValidation(button);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    ui::Row{ui::grow(m_name), ui::sized(button, 32)}.spacing(2).addTo(*layout);
    setFocusProxy(m_name);

    connect(button, &QPushButton::clicked, this, [this] { lookUp(); });
    connect(m_name, &HCText::Change, this, [this] { m_code.clear(); });
    ui::onKey(m_name, Qt::Key_Return, [this] { m_code.isEmpty() ? lookUp() : moveOnFrom(m_name); });
    ui::onValidate(m_name, [this] {
        if (m_code.isEmpty())
            m_name->clear();
        return true;
    });
}

void LookupField::lookUp() {
    trap(objectName(), [this] {
        ui::commitComposition();
        if (const std::optional<CodeName> found = m_lookup(m_name->Text())) {
            m_name->setText(finishedText(found->name, InputType::Any));
            m_code = found->code;
        }
    });
}
