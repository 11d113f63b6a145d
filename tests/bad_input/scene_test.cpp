/*
 * Opens gallery scenes on a small generated shop and hands the awaited window to a callback.
 * visit() notes the window's name and the callback, then runs the scene; a window the program
 * waits for arrives through waitFor(), the others are offered once the scene returns. offer()
 * empties m_use before calling it, so the callback runs at most once a visit, and one left over
 * means that the window never appeared.
 */
#include "bad_input/scene_test.h"

#include "app/wiring.h"
#include "gallery/scene.h"
#include "shop/generator.h"

SceneTest::SceneTest() {
    shop::generate(scratchPath("shop.mdb"), g_sDBPassword,
                   {.products = 120, .members = 10, .suppliers = 2, .days = 6, .sales = 180}, sys::now());
    wireProgram();
    m_ports.plugIn("LPT1"); // the cash drawer
    restoreShop();
}

// The connection is closed before its file is replaced. SQLite keeps `synchronous` per connection,
// so it is set again.
void SceneTest::restoreShop() {
    g_oConn.close();
    QFile::remove(g_sDBFile);
    QFile::copy(scratchPath("shop.mdb"), g_sDBFile);
    shop::openAsAdministrator(g_sDBFile, g_sDBPassword);
    db::exec("PRAGMA synchronous = OFF");
}

bool SceneTest::visit(const QString& scene, const std::function<void(ui::Window&)>& use) {
    m_awaited = scene.section('.', 0, 0);
    m_use = use;
    gallery::Scene::all().at(scene)();
    for (ui::Window* window : ui::loadedWindows())
        offer(*window);
    ui::closeAllWindows();
    return !std::exchange(m_use, {});
}

void SceneTest::pressMainButton(ui::Window& window) {
    // Earlier captions win whatever the order of the buttons: with 확인 and 저장 both showing, 저장 is
    // clicked.
    for (const char* caption : {"저장|등록 F2|결제 완료|교대|^가져오기$", "확인|OK|승인|로그인|Download",
                                "조회|^검색$|찾기", "^인쇄( |$)|^입력$"}) {
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled() && !button->isCheckable() &&
                button->text().contains(QRegularExpression(caption)))
                return click(*button);
        }
    }
}

ui::Answer SceneTest::message(const ui::Message& message) {
    if (message.presenter && m_use && m_awaited == "fPMsgBox")
        return message.presenter(message);

    static const QRegularExpression unforeseen(R"(Error -?\d+|in procedure|SELECT |오버플로)");
    const bool isReport = message.text.contains(unforeseen) || QStringList{"Error", "ERROR"}.contains(message.title);
    // The same text is reported once per test.
    if ((isReport || db::inTransaction()) && !m_reported.contains(message.text)) {
        m_reported << message.text;
        ADD_FAILURE() << (isReport ? "No plain message: " : "Inside a transaction: ") << message.text.left(300);
    }
    EXPECT_LT(message.text.size(), 2000) << "too long for the screen";
    return ui::answersOf(message.buttons).first();
}

void SceneTest::waitFor(ui::Window& window) {
    offer(window);
    window.forceClose();
}

void SceneTest::offer(ui::Window& window) {
    if (m_use && window.isVisible() && window.objectName() == m_awaited) {
        settle();
        std::exchange(m_use, {})(window);
    }
}
