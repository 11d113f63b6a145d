// The back office's address search, by parcel number or by road name, over the provinces' files.
#pragma once

#include "controls/combo_box.h"
#include "controls/text_box.h"
#include "masterdata/addresses/address.h"
#include "masterdata/addresses/road_addresses.h"
#include "masterdata/addresses/update_panel.h"
#include "platform/sheet/sheet.h"
#include "platform/ui/window.h"

#include <QCheckBox>
#include <QStackedWidget>
#include <QTabWidget>

#include <array>

class frmZipcode : public ui::Window {
public:
    frmZipcode();

    // Searches at once for a text that is not empty. Whatever it finds, the choice is the user's: show the window.
    void InitForm(const QString& sData);

    // Empty unless a row has been taken.
    QString Post() const { return m_taken.postalCode; }
    QString Addr() const { return m_taken.text; }
    QString Addr_s() const { return streetPartOf(m_taken.text, form()); }

private:
    // The search boxes of one tab.
    struct Page {
        HCText* name;
        HCText* number;
        HCText* building;
    };

    void onLoad() override;
    void onActivate() override;
    bool canClose() override { return !m_updatePanel->isDownloading(); }
    void onClose() override;

    Page makePage(const QString& name, const QString& number, const QString& building);
    void addTab(AddressForm form, const ui::Item& extra = {});
    ui::Item makeSiteNote();

    AddressForm form() const { return static_cast<AddressForm>(m_tabs->currentIndex()); }
    const Page& page() const { return m_pages[m_tabs->currentIndex()]; }
    AddressFilter filter() const;
    int chosenProvince() const { return m_province->ListIndex() - 1; } // -1 for all

    void FillSiDoData();
    void FillSiGunGuData();
    void changeTab();
    void search();
    void SearchArea();
    void SearchOneArea(int province);
    void searchAllAreas();
    void QueryArea(const Province& province);
    void showAddresses(const db::Recordset& addresses);
    void clearAddresses();
    void TakeSelectedRow();

    void askToUpdate();
    void showUpdatePanel();
    void showList();

    HCCombo* m_province = make<HCCombo>("cmbSiDo");
    HCCombo* m_district = make<HCCombo>("cmbSiGunGu");
    QTabWidget* m_tabs = make<QTabWidget>("SSTab1");
    std::array<Page, 2> m_pages{makePage("txtDong", "txtJibunNo", "txtBuildingName_0"),
                                makePage("txtRoad", "txtBildingNo", "txtBuildingName_1")};
    QCheckBox* m_parcelsOnly = make<QCheckBox>("chkOnly", "지번만 검색");
    QStackedWidget* m_listOrPanel = make<QStackedWidget>("pnlList");
    Sheet* m_list = make<Sheet>("spList");
    AddressUpdatePanel* m_updatePanel = make<AddressUpdatePanel>("sspRoadDBUpdate");
    QLabel* m_count = make<QLabel>("lblRoadCount", "조회 건수");
    Address m_taken;
};
