/*
 * Collects measured figures as aligned rows and prints them together when the test program ends,
 * while each figure is checked against its limit as soon as it is reported. The first report
 * creates the table and hands it to GoogleTest as a listener, so the rows outlast the single
 * tests.
 */
#include "Figures.h"

#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

namespace Zintu::Test {

namespace {

QString Row(const QString& what, const QString& figure, const QString& unit, const QString& limit)
{
    return QString("%1 %2 %3 %4").arg(what, -64).arg(figure, 9).arg(unit, -7).arg(limit, 7);
}

/// Gathers the rows, and prints them after the last measurement.
class Table : public testing::EmptyTestEventListener {
public:
    static Table& Get()
    {
        static Table* table = [] {
            auto* listener = new Table; // GoogleTest owns its listeners.
            testing::UnitTest::GetInstance()->listeners().Append(listener);
            return listener;
        }();
        return *table;
    }

    QStringList rows{Row("", "measured", "", "limit")};

private:
    void OnTestProgramEnd(const testing::UnitTest&) override { QTextStream(stdout) << '\n' << rows.join('\n') << '\n'; }
};

} // namespace

void Report(const QString& what, double figure, const QString& unit, std::optional<double> limit)
{
    const auto text = [](double number) { return QString::number(qRound64(number * 10) / 10.0); };
    Table::Get().rows.append(Row(what, text(figure), unit, limit ? text(*limit) : QString()));
    // Without a limit the figure is compared with itself, which passes for any number but NaN. The
    // unrounded figure counts: 1.04 fails a limit of 1, though its row shows 1.
    EXPECT_LE(figure, limit.value_or(figure)) << what.toStdString();
}

} // namespace Zintu::Test
