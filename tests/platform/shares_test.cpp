/*
 * Puts a fixed mount listing in place of the system's, through an override that lasts as long as
 * the fixture, and checks which share and drive paths become local ones.
 */
#include "platform/system/shares.h"

#include "support/app_test.h"

namespace {

class Shares : public AppTest, shares::MountTable {
    QByteArray read() const override {
        // `\040` is how a mount table writes a space, so this share is `//Counter/My Shop`.
        return "/dev/sda1 / ext4 rw 0 0\n"
               "//Counter/My\\040Shop /mnt/my\\040shop cifs rw 0 0\n"
               "nas:/srv/shop /mnt/nas nfs4 rw 0 0\n";
    }

    sys::Override<shares::MountTable> m_table{*this};
};

} // namespace

TEST_F(Shares, PathsResolveThroughMountsAndDrives) {
    ASSERT_TRUE(shares::mapDrive(u'h', "/usr"));
    const std::pair<QString, QString> cases[] = {
        {R"(\\counter\MY SHOP\DBS)", "/mnt/my shop/DBS"},
        {R"(\\Counter\My Shop)", "/mnt/my shop"},
        {R"(\\Counter\My Shop2)", R"(\\Counter\My Shop2)"},
        {R"(\\nas\srv\shop\DBS)", "/mnt/nas/DBS"},
        {R"(H:\DBS)", "/usr/DBS"},
        {R"(I:\DBS)", R"(I:\DBS)"},
        {"/srv/DBS", "/srv/DBS"},
    };
    for (const auto& [path, local] : cases)
        EXPECT_EQ(shares::localPath(path), local);

    // Needs the mapping of `h` above: both cases name one drive.
    EXPECT_FALSE(shares::mapDrive(u'H', "/")) << "taken";
    // `[` follows `Z` directly in ASCII.
    EXPECT_FALSE(shares::mapDrive(u'[', "/")) << "no letter";
    EXPECT_FALSE(shares::mapDrive(u'I', R"(\\other\shop)")) << "not mounted";
}
