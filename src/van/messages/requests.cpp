#include "van/messages/requests.h"

#include "van/records.h"

#include <map>

QString BuildVanRequest() {
    static const std::map<VanCode, QString (*)()> builders{
        {VanCode::Kicc, van::kiccRequest},
        {VanCode::Ksnet, van::ksnetRequest},
        {VanCode::Nice, van::niceRequest},
        {VanCode::StarPos, van::starPosRequest},
        {VanCode::JtNet, van::jtNetRequest},
        {VanCode::KiccPad, van::kiccRequest},
        {VanCode::Kis, van::kisRequest},
        {VanCode::KsnetPad, van::ksnetRequest},
        {VanCode::FirstData, van::firstDataRequest},
        {VanCode::Kcp, van::kcpRequest},
        {VanCode::KsnetCat, van::ksnetCatRequest},
        {VanCode::Van11, van::van11Request},
        {VanCode::Van12, van::van12Request},
        {VanCode::Van13, van::van13Request},
        {VanCode::Van16, BuildVan16Request},
        {VanCode::Van17, BuildVan17Request},
    };
    const auto builder = builders.find(g_nVanCode);
    return builder == builders.end() ? QString() : builder->second();
}
