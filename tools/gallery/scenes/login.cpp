/*
 * Opens the login window and the notice window just as they come.
 */
#include "gallery/scene.h"

#include "core/login/intro_window.h"
#include "core/login/login_window.h"

namespace {

const gallery::Scene login("FrmLogin", gallery::open<FrmLogin>);
const gallery::Scene notice("frmIntroMsg", gallery::open<frmIntroMsg>);

} // namespace
