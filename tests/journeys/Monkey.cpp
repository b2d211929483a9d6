/*
 * Chooses random actions from one seeded generator, plays them on the phone, and finds the items
 * that a user could reach. Act uses a control a little more than half the time and otherwise makes
 * a gesture, waits or reads on. A seed repeats its run only while the draws come in the same
 * order, so one draw more or less changes what follows.
 */
#include "journeys/Monkey.h"

namespace Zintu::Test {

using namespace Qt::StringLiterals;

namespace {

QRectF AreaOf(const QQuickItem* item)
{
    return item->mapRectToItem(&Stage::Current(), {{}, item->size()});
}

// Goes through the tree in drawing order, a parent before its children. A backdrop therefore
// strikes out what was found beneath it, while items drawn later stay. The centre decides, since
// that is where controls are tapped.
void Collect(QQuickItem* item, const std::function<bool(const QQuickItem*)>& isWanted, QList<QQuickItem*>& found)
{
    if (!item->isVisible())
        return;
    const QRectF area = AreaOf(item);
    if (Monkey::IsA(item, "Backdrop"_L1))
        found.removeIf([&](const QQuickItem* below) { return area.contains(AreaOf(below).center()); });
    if (isWanted(item) && Stage::Current().boundingRect().contains(area.center()))
        found.append(item);

    QList<QQuickItem*> children = item->childItems();
    // Siblings with equal z are drawn in child order, which a stable sort keeps.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::as_const(children))
        Collect(child, isWanted, found);
}

bool IsInput(const QQuickItem* item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

} // namespace

QList<QQuickItem*> Monkey::Uncovered(const std::function<bool(const QQuickItem*)>& isWanted)
{
    QList<QQuickItem*> found;
    Collect(&Stage::Current(), isWanted, found);
    return found;
}

bool Monkey::IsA(const QQuickItem* item, QLatin1String qmlType)
{
    // The engine names a QML type's class like Backdrop_QMLTYPE_12, with a number that can vary.
    // Going up the superclasses also finds types built on the wanted one.
    for (const QMetaObject* type = item->metaObject(); type; type = type->superClass()) {
        if (QLatin1String(type->className()).startsWith(qmlType + "_QMLTYPE"))
            return true;
    }
    return false;
}

QString Monkey::Act(Phone& phone)
{
    if (Chance(0.55))
        return UseAControl(phone);

    switch (m_random.bounded(6)) {
    case 0:
        phone.TapAt(AnyPoint());
        return "tap";
    case 1:
        phone.TapAt({10, Stage::Current().height() / 2});
        return "tap in the middle";
    case 2:
        phone.HoldAt(AnyPoint());
        return "hold";
    case 3: {
        // Drawn in its own statement, because C++ leaves the order of evaluating arguments open
        // and the two ends could otherwise swap between compilers.
        const QPointF from = AnyPoint();
        phone.Drag(from, AnyPoint());
        return "drag";
    }
    case 4:
        phone.Wait(m_random.bounded(4.0));
        return "wait";
    default:
        // Up to 24 taps. The scene is checked before each, as a tap may lead out of the reader.
        for (int taps = m_random.bounded(25); taps > 0 && phone.SceneName() == "ReadingScene"; --taps) {
            phone.TapAt({10, Stage::Current().height() - 100});
            phone.Wait(0.12);
        }
        return "read on";
    }
}

QString Monkey::UseAControl(Phone& phone)
{
    const QList<QQuickItem*> controls = Uncovered([](const QQuickItem* item) {
        return item->isEnabled() && (item->inherits("QQuickAbstractButton") || IsInput(item));
    });
    if (controls.isEmpty())
        return "nothing to tap";

    const QQuickItem* control = controls[m_random.bounded(controls.size())];
    const bool isInput = IsInput(control);
    // Read before the tap, which may destroy the control.
    const QString name = control->property(isInput ? "placeholderText" : "text").toString();
    phone.TapAt(AreaOf(control).center());
    if (isInput) {
        // Selects what the field holds, so that the typed text replaces it.
        phone.Press(Qt::Key_A, Qt::ControlModifier);
        phone.Type(TextFor(name));
        phone.Press(Qt::Key_Return);
    }
    return '"' + name.left(30) + '"';
}

QString Monkey::TextFor(const QString& field)
{
    static const QStringList texts{"Ada Byron", "<b>li", " ", "שלום עולם", "[-] \\ % ../x", QString(120, 'W')};
    // With only three numbered addresses and one password, a run can meet an account that it made
    // earlier.
    if (field == "E-mail")
        return Chance(0.5) ? "reader@zintu.example" : QString("monkey%1@example.com").arg(m_random.bounded(3));
    if (field.contains("assword"))
        return "read-with-zintu";
    return texts[m_random.bounded(texts.size())];
}

QPointF Monkey::AnyPoint()
{
    // Braces evaluate from left to right, so x is always drawn before y.
    return {m_random.bounded(Stage::Current().width()), m_random.bounded(Stage::Current().height())};
}

} // namespace Zintu::Test
