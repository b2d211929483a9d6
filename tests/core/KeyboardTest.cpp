/*
 * Checks that on iOS a keyboard a quarter of the screen high takes a quarter of the canvas, within
 * 3 units.
 */
#include "config/Config.h"
#include "support/AppTest.h"

namespace Zintu::Test {

using KeyboardTest = AppTest;

TEST_F(KeyboardTest, OnIosItCoversTheSameShareOfTheCanvasAsOfTheScreen)
{
    Restart({"--platform", "ios"});
    ThisDevice().SetKeyboardHeight(ThisDevice().ScreenHeight() / 4);
    EXPECT_NEAR(Config::KeyboardHeight(), Stage::Current().height() / 4, 3);
}

} // namespace Zintu::Test
