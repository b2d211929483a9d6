/*
 * Checks that a control out of sight takes no keys. Three ways of hiding are each tried on a
 * button and on a text field: a space must neither press nor type, and must do one of the two once
 * the control is shown and focused again.
 */
#include "support/AppTest.h"

namespace Zintu::Test {

namespace {

class KeysTest : public AppTest {};

} // namespace

TEST_F(KeysTest, OnlyWhatIsShownTakesTheKeys)
{
    struct Case {
        const char* name;
        // Gets both items, so that a case can hide the control itself or only the panel around it.
        std::function<void(QQuickItem* panel, QQuickItem* control)> focus;
    };
    const QList<Case> cases = {
        {"its panel hides after",
         [](QQuickItem* panel, QQuickItem* control) {
             control->forceActiveFocus();
             panel->setVisible(false);
         }},
        {"it hides after",
         [](QQuickItem*, QQuickItem* control) {
             control->forceActiveFocus();
             control->setVisible(false);
         }},
        {"it is hidden before",
         [this](QQuickItem* panel, QQuickItem* control) {
             panel->setVisible(false);
             control->forceActiveFocus();
             phone->Wait(0);
         }},
    };
    for (const auto& [name, focus] : cases) {
        for (const char* control : {"button", "field"}) {
            SCOPED_TRACE(std::string(control) + ", " + name);
            // Loaded anew for each pair, so presses and text start from nothing.
            QQuickItem* scene = phone->Show(R"(Item {
                property int presses
                Item {
                    objectName: "panel"
                    anchors.fill: parent
                    Button { objectName: "button"; text: "Go"; onClicked: presses++ }
                    TextField { objectName: "field"; y: 300 }
                }
            })");
            auto* panel = scene->findChild<QQuickItem*>("panel");
            auto* target = scene->findChild<QQuickItem*>(control);
            // Reads the field even when the button is the target, so a key that strays into it is
            // noticed too.
            const auto typed = [&] { return scene->findChild<QQuickItem*>("field")->property("text").toString(); };
            focus(panel, target);
            phone->Press(Qt::Key_Space);
            EXPECT_FALSE(target->hasActiveFocus());
            EXPECT_EQ(scene->property("presses"), 0);
            EXPECT_EQ(typed(), "");

            // Shown again, it takes the keys when a tab key gives them, as it then shows.
            panel->setVisible(true);
            // The cases differ in which of the two they hide, so both are shown again.
            target->setVisible(true);
            target->forceActiveFocus(Qt::TabFocusReason);
            phone->Press(Qt::Key_Space);
            // A button gives 1 + 0 and a field 0 + 1. A sum of 0 would mean a lost key, and 2 a
            // key taken twice.
            EXPECT_EQ(scene->property("presses").toInt() + typed().size(), 1);
        }
    }
}

} // namespace Zintu::Test
