/*
 * Writes values of three types to a preferences file, closes it by ending the inner scope, and
 * reads them back through a second object on the same path.
 */
#include "platform/runtime/Preferences.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Zintu::Test {

TEST(Preferences, KeepTheirTypesAndKeysAcrossARestart)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("preferences.sqlite");
    {
        Preferences preferences(file);
        preferences.SetInt("font", 60);
        preferences.SetFloat("volume", 1);
        preferences.SetString("HD/stories//a.png", "12");
        preferences.SetInt("gone", 1);
        preferences.DeleteKey("gone");
    }

    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("font"), 60);
    EXPECT_EQ(preferences.GetFloat("volume"), 1);
    EXPECT_EQ(preferences.GetString("HD/stories//a.png"), "12");
    // Asked for as an integer, a stored string gives the caller's default: "12" is not turned into
    // 12.
    EXPECT_EQ(preferences.GetInt("HD/stories//a.png", -1), -1);
    EXPECT_FALSE(preferences.HasKey("gone"));
}

} // namespace Zintu::Test
