// The fixture that opens the gallery's scenes on a small shop, with a user who agrees to everything.
#pragma once

#include "support/fake_ports.h"
#include "support/shop_test.h"
#include "support/van_simulator.h"
#include "unattended_prompts.h"

#include <QSet>

#include <functional>

// Any message will do, except the report of an unforeseen error, an endless one, and one inside a transaction.
class SceneTest : public ShopTest, private UnattendedPrompts {
protected:
    SceneTest();

    // Takes back all that has been stored in the shop.
    void restoreShop();

    // Brings the scene's window up, modal or not, lets `use` work it, and closes all. False when it did not appear.
    bool visit(const QString& scene, const std::function<void(ui::Window&)>& use);

    // Clicks the button that saves, asks or prints, if the window has one.
    static void pressMainButton(ui::Window& window);

private:
    ui::Answer message(const ui::Message& message) override;
    void waitFor(ui::Window& window) override;
    void offer(ui::Window& window);

    QString m_awaited;
    std::function<void(ui::Window&)> m_use;
    QSet<QString> m_reported;
    FakePorts m_ports;
    VanSimulator m_cardCompany;
    sys::Override<ui::Prompts> m_override{*this};
};
