#pragma once

#include "platform/runtime/Background.h"
#include "platform/runtime/Clock.h"
#include "platform/services/Result.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QVariant>

#include <limits>
#include <list>

namespace Zintu {
struct Services;
}

namespace Zintu::Test {

/// The kinds of request to the backend. Join them with `|`.
enum class Op {
    Get = 1 << 0,
    Query = 1 << 1,
    Add = 1 << 2,
    Set = 1 << 3,
    Update = 1 << 4,
    Merge = 1 << 5,
    Delete = 1 << 6,
    Metadata = 1 << 7,
    Download = 1 << 8,
    Upload = 1 << 9,
    DeleteFile = 1 << 10,
    SignUp = 1 << 11,
    SignIn = 1 << 12,
    SendMail = 1 << 13,
    DeleteUser = 1 << 14,
    Call = 1 << 15,
    Web = 1 << 16,

    Reads = Get | Query,
    Writes = Add | Set | Update | Merge | Delete,
    Documents = Reads | Writes,
    Files = Metadata | Download | Upload | DeleteFile,
    Accounts = SignUp | SignIn | SendMail | DeleteUser,
    Any = Documents | Files | Accounts | Call | Web,
};

constexpr Op operator|(Op left, Op right)
{
    return Op(qToUnderlying(left) | qToUnderlying(right));
}

/// One request that the app made.
struct Request {
    Op op;
    QString target;   ///< The path, collection, e-mail address, function name or web address.
    QVariantMap data; ///< The fields written, or the function's argument.
};

/// Stands between the app and its backend: records the requests, and fails, delays, holds or reorders chosen ones.
/// A rule picks requests by their kind and their target, in which "*" stands for any text. The latest rule wins:
///
///     faults.Fail(Op::Reads, "users/*").After(2).Times(1);
///     faults.Hold(Op::Download); ...; faults.Release();
class Faults {
public:
    /// What happens to the requests that match. By default it happens to all of them.
    class Rule {
    public:
        /// Lets the first `count` of them pass.
        Rule& After(int count);
        Rule& Times(int count);
        /// Takes each of them by chance, the same way for the same seed.
        Rule& Sometimes(double chance, quint32 seed);

    private:
        friend Faults;
        enum class Effect { Fail, Delay, Shuffle, Hold };

        bool Takes(const Request& request);

        Effect m_effect = Effect::Fail;
        Op m_ops = Op::Any;
        QRegularExpression m_targets;
        Error::Code m_code = Error::Code::Unavailable;
        double m_seconds = 0;
        int m_toPass = 0;
        int m_toTake = std::numeric_limits<int>::max();
        double m_chance = 1;
        QRandomGenerator m_random;
    };

    /// The request fails, and never reaches the backend.
    Rule& Fail(Op ops = Op::Any, const QString& target = "*", Error::Code code = Error::Code::Unavailable);
    /// The request takes effect at once, and its answer comes when the clock has advanced by `seconds`.
    Rule& Delay(double seconds, Op ops = Op::Any, const QString& target = "*");
    /// As `Delay`, by up to a second that the seed chooses for each answer, so that they overtake each other.
    Rule& Shuffle(quint32 seed, Op ops = Op::Any, const QString& target = "*");
    /// The request takes effect at once, and its answer waits for `Release`.
    Rule& Hold(Op ops = Op::Any, const QString& target = "*");

    enum class Order { AsAsked, Reversed };
    /// Ends every `Hold`, gives the answers that were held, and settles.
    void Release(Order order = Order::AsAsked);
    /// Ends every rule. Answers that are delayed or held already stay so.
    void Clear() { m_rules.clear(); }

    /// The requests since the device started, or since `ForgetRequests`.
    QList<Request> Requests(Op ops = Op::Any, const QString& target = "*") const;
    QStringList Targets(Op ops = Op::Any, const QString& target = "*") const;
    void ForgetRequests() { m_requests.clear(); }

    /// Puts itself in front of the documents, the bucket, the accounts, the functions and the web.
    void Wrap(Services& services);
    /// Drops the answers that are still to come, as the end of a process does. The rules stay.
    void DropAnswers();

    /// Records `request`, and has `send` make it with whatever answer the rules ask for.
    template <typename T, typename Send>
    void Pass(const Request& request, Answer<T> answer, Send send)
    {
        Rule* rule = Record(request);
        if (!rule)
            return send(std::move(answer));
        if (rule->m_effect == Rule::Effect::Fail)
            return Later([answer, code = rule->m_code] { answer(Error{code, "The request failed."}); });
        send([answer, postpone = Postponement(*rule)](const Result<T>& result) {
            postpone([answer, result] { answer(result); });
        });
    }

private:
    using Call = std::function<void()>;

    Rule& Add(Rule::Effect effect, Op ops, const QString& target);
    Rule* Record(const Request& request);
    std::function<void(Call)> Postponement(Rule& rule);

    std::list<Rule> m_rules;
    QList<Request> m_requests;
    std::list<Call> m_held;
    std::vector<Clock::Ticket> m_delayed;
};

} // namespace Zintu::Test
