/*
 * Decides what happens to each request that passes between the app and the backend. Record notes
 * the request and asks the rules, newest first, whether one takes it. Postponement then turns a
 * delaying, shuffling or holding rule into a function that stores the answer, either on the clock
 * or in a list that Release empties.
 */
#include "support/Faults.h"

#include "support/TestClock.h"

#include <utility>

namespace Zintu::Test {

namespace {

QRegularExpression Wildcard(const QString& target)
{
    return QRegularExpression(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(target).replace("\\*", ".*")));
}

bool Matches(const Request& request, Op ops, const QRegularExpression& targets)
{
    return (qToUnderlying(request.op) & qToUnderlying(ops)) && targets.match(request.target).hasMatch();
}

} // namespace

Faults::Rule& Faults::Rule::After(int count)
{
    m_toPass = count;
    return *this;
}

Faults::Rule& Faults::Rule::Times(int count)
{
    m_toTake = count;
    return *this;
}

Faults::Rule& Faults::Rule::Sometimes(double chance, quint32 seed)
{
    m_chance = chance;
    m_random.seed(seed);
    return *this;
}

// The order of the conditions matters, as each counter moves only if those before it held. With
// After(2).Times(1), m_toPass goes 2, 1, 0, so the third match is taken and uses up m_toTake; the
// fourth passes. Requests that chance spares do not count towards Times.
bool Faults::Rule::Takes(const Request& request)
{
    return Matches(request, m_ops, m_targets) && m_toPass-- <= 0 && m_random.generateDouble() < m_chance &&
           m_toTake-- > 0;
}

Faults::Rule& Faults::Fail(Op ops, const QString& target, Error::Code code)
{
    Rule& rule = Add(Rule::Effect::Fail, ops, target);
    rule.m_code = code;
    return rule;
}

Faults::Rule& Faults::Delay(double seconds, Op ops, const QString& target)
{
    Rule& rule = Add(Rule::Effect::Delay, ops, target);
    rule.m_seconds = seconds;
    return rule;
}

Faults::Rule& Faults::Shuffle(quint32 seed, Op ops, const QString& target)
{
    // A chance of 1 takes each match, as generateDouble stays below 1. The call is there for its
    // seed, which also drives the delays.
    return Add(Rule::Effect::Shuffle, ops, target).Sometimes(1, seed);
}

Faults::Rule& Faults::Hold(Op ops, const QString& target)
{
    return Add(Rule::Effect::Hold, ops, target);
}

void Faults::Release(Order order)
{
    Settle(); // Now every held request has its answer.
    // The rules go before the answers run, so requests that an answer triggers are not held again.
    m_rules.remove_if([](const Rule& rule) { return rule.m_effect == Rule::Effect::Hold; });
    std::list<Call> held = std::exchange(m_held, {});
    if (order == Order::Reversed)
        held.reverse();
    for (const Call& answer : held)
        answer();
    Settle();
}

QList<Request> Faults::Requests(Op ops, const QString& target) const
{
    QList<Request> requests = m_requests;
    requests.removeIf([ops, targets = Wildcard(target)](const Request& each) { return !Matches(each, ops, targets); });
    return requests;
}

QStringList Faults::Targets(Op ops, const QString& target) const
{
    QStringList targets;
    for (const Request& request : Requests(ops, target))
        targets.append(request.target);
    return targets;
}

// Settle first, as Stop does: a held request that is still unanswered keeps a pointer into m_held.
void Faults::DropAnswers()
{
    m_held.clear();
    m_delayed.clear();
}

Faults::Rule& Faults::Add(Rule::Effect effect, Op ops, const QString& target)
{
    // At the front, the newest rule is asked first. A std::list keeps the returned reference valid
    // while more rules are added, until the rule itself is removed.
    Rule& rule = m_rules.emplace_front();
    rule.m_effect = effect;
    rule.m_ops = ops;
    rule.m_targets = Wildcard(target);
    return rule;
}

Faults::Rule* Faults::Record(const Request& request)
{
    m_requests.append(request);
    // Rules behind the one that takes the request are not asked, so their counters stay put.
    for (Rule& rule : m_rules) {
        if (rule.Takes(request))
            return &rule;
    }
    return nullptr;
}

// The result captures no reference to the rule, so Release and Clear can remove rules while
// answers are pending. List elements do not move, which keeps `place` valid as more are held.
std::function<void(Faults::Call)> Faults::Postponement(Rule& rule)
{
    // Places and delays are fixed when the request is made, so that they do not depend on which thread is quicker.
    if (rule.m_effect == Rule::Effect::Hold)
        return [place = &m_held.emplace_back()](Call answer) { *place = std::move(answer); };

    const double seconds = rule.m_effect == Rule::Effect::Shuffle ? rule.m_random.generateDouble() : rule.m_seconds;
    return [this, seconds](Call answer) { m_delayed.push_back(Clock::Current().After(seconds, std::move(answer))); };
}

} // namespace Zintu::Test
