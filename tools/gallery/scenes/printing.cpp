#include "gallery/scene.h"

#include "grid/print/printer_chooser.h"
#include "platform/print/print_system.h"
#include "platform/system/seam.h"

namespace {

// The pictures should not depend on the printers of the PC that takes them.
class ShopPrinters : public PrintSystem {
public:
    QStringList printerNames() const override {
        return {"사무실 레이저 프린터", "계산대 영수증 프린터", "라벨 프린터"};
    }
    QString defaultPrinter() const override { return printerNames().first(); }
    QPageLayout paper(const QString&) const override { return {QPageSize(QPageSize::A4), QPageLayout::Portrait, {}}; }

private:
    void send(const PrintJob&, const QString&) override {}
    std::optional<QString> showSetup(QWidget*, const QString&) override { return {}; }

    sys::Override<PrintSystem> m_override{*this};
};

const gallery::Scene chooser("FrmPrn_selPRT", [] {
    const ShopPrinters printers;
    ui::window<FrmPrn_selPRT>().InitForm(PrnKind::Receipt);
    gallery::open<FrmPrn_selPRT>();
});

} // namespace
