// Every dialog that a gallery scene shows editing a record saves it through the check of the record it read. One
// that never read it would write over another PC's change unasked, so its save fails instead.
#include "bad_input/scene_test.h"

#include "controls/edit_dialog.h"
#include "gallery/scene.h"
#include "pos/lookup/quick_window.h"

namespace {

bool isEditing(const ui::Window& window) {
    if (const auto* dialog = dynamic_cast<const EditFrame*>(&window))
        return dialog->mode() == EditMode::Edit;
    const auto* form = dynamic_cast<const QuickEditWindow*>(&window);
    return form && form->mode() == EditMode::Edit;
}

TEST_F(SceneTest, EveryEditDialogSavesTheRecordItRead) {
    QStringList editing;
    for (const auto& [scene, show] : gallery::Scene::all()) {
        bool saved = false;
        visit(scene, [&](ui::Window& window) {
            if (!isEditing(window))
                return;
            editing << window.objectName();
            click(window, "btnSave");
            EXPECT_FALSE(window.isVisible()) << scene.toStdString() << " did not save";
            saved = true;
        });
        if (saved)
            restoreShop();
    }
    // Those of today, so that a scene that stops editing is noticed; a new one is taken in without a word.
    EXPECT_THAT(editing, testing::IsSupersetOf({"FrmCust_save", "FrmProd_save", "FrmStaff_save", "FrmOffice_save",
                                                "frmCount", "fPCust_Save", "fPProd_Save"}));
}

} // namespace
