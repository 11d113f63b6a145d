#include "app/wiring.h"

#include "backoffice/main/main_window.h"
#include "backoffice/staff/staff_picker.h"
#include "backoffice/staff/staff_store.h"
#include "common/file_trouble.h"
#include "common/messages.h"
#include "common/windows.h"
#include "controls/find_box.h"
#include "core/login/login_window.h"
#include "core/lookups.h"
#include "documents/imports/product_import_window.h"
#include "documents/stock/adjustment_dialog.h"
#include "masterdata/customers/customer_lookup.h"
#include "masterdata/products/product_admin.h"
#include "masterdata/products/product_lookup.h"
#include "pos/sale/sale_screen.h"
#include "reports/stock/adjustment_list.h"

#include "platform/db/db.h"
#include "platform/db/file_trouble.h"

#include <QCoreApplication>
#include <QMdiArea>

namespace {

void wireLogin() {
    loginScreens().openMainWindow = [] { ui::window<frmMain>().open(); };
    loginScreens().openSaleScreen = [] { ui::window<frmMain>().handOverToSaleScreen(); };
}

void wireSaleScreen() {
    backOfficeLink().show = [] { ui::window<frmMain>().open(); };
    backOfficeLink().userChanged = [] {
        // The windows that are open there were opened with the rights of the user who has left.
        if (auto* mainWindow = ui::loaded<frmMain>()) {
            mainWindow->workArea().closeAllSubWindows();
            mainWindow->DispLUserInfo();
        }
    };
    backOfficeLink().closeWithoutBackup = [] {
        if (auto* mainWindow = ui::loaded<frmMain>()) {
            mainWindow->m_DataBackup = false;
            mainWindow->close();
        }
    };
}

void wireCustomerFinder() {
    const auto find = [](const FindRequest& request) {
        return LookupCustomer(request.text, request.FilterVal == 0 ? TradeKind::Purchase : TradeKind::Sale,
                              request.bAddNew ? OfferNew::Yes : OfferNew::No);
    };
    setFinderLookup(FindKind::Customer, {.find = find, .nameOf = GetCustTName});
}

void wireStaffFinder() {
    setFinderLookup(FindKind::Staff,
                    {.find = [](const FindRequest& request) { return FindUserInListOrAdd(request.text); },
                     .nameOf = [](const QString& code) { return loadStaff(code.toInt()).value_or(Staff{}).name; }});
}

void wireProductFinder() {
    setFinderLookup(FindKind::Product, productFinder());
}

void wireStockTools() {
    productTools().loadStockAdjustment = [](const CodeName& product, std::function<void()> saved) -> ui::Window& {
        auto& dialog = ui::window<FrmSlip_invn>();
        dialog.SetFormMode(product, [saved = std::move(saved)](const StockAdjustment&, EditMode) { saved(); });
        return dialog;
    };
    productTools().openAdjustmentHistory = [] { FormFocus(ui::window<FrmRPT_invnedit>()); };
    productTools().openProductImport = [] { FormFocus(reloaded<FrmTool_ImpData>()); };
}

// Met inside a statement, on whatever thread runs it: told once the statement is over and no transaction, job or box
// is under way. A box in the middle of the statement would run timers that run statements on the same connection.
void wireFileTrouble() {
    db::onFileTrouble([](const db::FileTrouble& trouble) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [trouble] { tellFileTrouble(trouble.path, trouble.what, AfterTheTrouble::AsTheReasonSays); },
            Qt::QueuedConnection);
    });
}

} // namespace

// One function for each interface, called from here.
void wireProgram() {
    wireLogin();
    wireSaleScreen();
    wireCustomerFinder();
    wireStaffFinder();
    wireProductFinder();
    wireStockTools();
    wireFileTrouble();
}
